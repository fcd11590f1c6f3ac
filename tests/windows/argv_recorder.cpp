// Writes the arguments it was started with (without its own name) into the file that
// LMV_ARGV_RECORD names, each followed by a NUL byte. The file appears complete: it is
// written under another name and renamed.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* target = std::getenv("LMV_ARGV_RECORD");
    if (!target)
        return 2;
    const std::string partial = std::string(target) + ".part";
    FILE* f = std::fopen(partial.c_str(), "wb");
    if (!f)
        return 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::fwrite(arg.data(), 1, arg.size() + 1, f); // with its NUL
    }
    const bool ok = std::fclose(f) == 0;
    return ok && std::rename(partial.c_str(), target) == 0 ? 0 : 1;
}
