# Writes a C++ source that holds the bytes of a file as a plain array, for what must be read
# without the toolkit's resource system:
# cmake -DINPUT=<file> -DOUTPUT=<source> -DHEADER=<its header> -DNAME=<array> -P embedbytes.cmake
# The source defines lmv::<NAME> and lmv::<NAME>Size, as the header declares them.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Sixteen bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
       "\\1\n" lines "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${lines}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new"
     "// Made by the build from ${source}: do not edit.\n"
     "#include \"${HEADER}\"\n\n"
     "namespace lmv {\n\n"
     "const unsigned char ${NAME}[] = {\n${bytes}\n};\n"
     "const std::size_t ${NAME}Size = ${size};\n\n"
     "} // namespace lmv\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
