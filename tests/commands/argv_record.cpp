// A program that records how it was started: its arguments, each followed by a NUL byte,
// into the file named by LMV_ARGV_FILE (written under another name and renamed, so that
// the file appears whole). For the tests of the program starter.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    const char* out = std::getenv("LMV_ARGV_FILE");
    if (!out)
        return 2;
    const std::string part = std::string(out) + ".part";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
    if (std::fclose(f) != 0)
        return 1;
    return std::rename(part.c_str(), out) == 0 ? 0 : 1;
}
