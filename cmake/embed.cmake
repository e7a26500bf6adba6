# Writes a C++ header holding the bytes of files, registered as one resource of the program
# (vcl/resources.h) when a source that includes it is linked.
#   cmake -DNAME=TFORM1 -DOUTPUT=out.h -DFILES="dir/a.dfm;dir/b.png" -DALIASES="a.dfm;16.png" -P embed.cmake
# ALIASES are the names the files go by in the resource, as messages name them.
cmake_minimum_required(VERSION 3.21)
set(text "// Generated from the resource ${NAME}'s files by cmake/embed.cmake; do not edit.\n")
string(APPEND text "#pragma once\n#include \"vcl/resources.h\"\n\nnamespace resource_${NAME} {\n")
set(entries "")
set(index 0)
foreach(file IN LISTS FILES)
    list(GET ALIASES ${index} alias)
    file(READ "${file}" hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
    # A line break every 16 bytes keeps the header readable by tools.
    string(REPEAT "'[^,]*'," 16 line)
    string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
    string(APPEND text "inline constexpr char file${index}[${size} + 1] = {\n${bytes}0};\n")
    string(APPEND entries "{\"${alias}\", {file${index}, ${size}}}, ")
    math(EXPR index "${index} + 1")
endforeach()
string(APPEND text "inline const TResourceRegistration registration{\"${NAME}\", {${entries}}};\n")
string(APPEND text "} // namespace resource_${NAME}\n")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
