# doctest programs: the tests every platform runs, built from one source for Linux and for
# Windows, where CTest runs them under wine (CMAKE_CROSSCOMPILING_EMULATOR).
#
#   tavrelo_doctest(NAME [SOURCES extra.cpp...] [LIBRARIES lib...])
# builds tests/NAME.cpp, with doctest's main and options, into the program NAME and registers it.

# Debian's doctest-dev, header-only. The header is copied into a folder of its own, so that a
# cross build takes it without taking the rest of the build machine's /usr/include.
find_file(DOCTEST_HEADER doctest/doctest.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
configure_file(${DOCTEST_HEADER} ${CMAKE_BINARY_DIR}/doctest/include/doctest/doctest.h COPYONLY)
add_library(doctest_main STATIC ${PROJECT_SOURCE_DIR}/tests/doctest_main.cpp)
target_include_directories(doctest_main SYSTEM PUBLIC ${CMAKE_BINARY_DIR}/doctest/include)
# The tests run on the headless backend, which doctest_main.cpp installs.
target_link_libraries(doctest_main PUBLIC vcl_application vcl_headless)

function(tavrelo_doctest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/${name}.cpp ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE doctest_main ${ARG_LIBRARIES})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
