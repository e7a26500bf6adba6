# doctest programs: the tests every platform runs, built from one source for Linux and for
# Windows, where CTest runs them under wine (CMAKE_CROSSCOMPILING_EMULATOR).
#
#   tavrelo_doctest(NAME [MAIN lib] [STARTS_RUNNER] [SOURCES extra.cpp...] [LIBRARIES lib...])
# builds tests/NAME.cpp, with doctest's main and options, into the program NAME and registers it.
# MAIN names another library holding main() (the layer's tests start the headless backend first).
# STARTS_RUNNER: the tests start tavrelo-run as a process, built first; its path is TAVRELO_RUN,
# the version it tells TAVRELO_VERSION (and, on Linux, its window program is built too).

# Debian's doctest-dev, header-only. The header is copied into a folder of its own, so that a
# cross build takes it without taking the rest of the build machine's /usr/include.
find_file(DOCTEST_HEADER doctest/doctest.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
configure_file(${DOCTEST_HEADER} ${CMAKE_BINARY_DIR}/doctest/include/doctest/doctest.h COPYONLY)
add_library(doctest_header INTERFACE)
target_include_directories(doctest_header SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/doctest/include)
add_library(doctest_main STATIC ${PROJECT_SOURCE_DIR}/tests/doctest_main.cpp)
target_link_libraries(doctest_main PUBLIC doctest_header)

function(tavrelo_doctest name)
    cmake_parse_arguments(ARG "STARTS_RUNNER" "MAIN" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT ARG_MAIN)
        set(ARG_MAIN doctest_main)
    endif()
    add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/${name}.cpp ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_MAIN} ${ARG_LIBRARIES})
    # On the headless backend alone: on Linux they link no toolkit, as tavrelo-run does not.
    if(NOT WIN32)
        set_target_properties(${name} PROPERTIES TAVRELO_WINDOWLESS ON)
    endif()
    if(ARG_STARTS_RUNNER)
        target_compile_definitions(${name} PRIVATE
            TAVRELO_RUN="$<TARGET_FILE:tavrelo-run>" TAVRELO_VERSION="${PROJECT_VERSION}")
        add_dependencies(${name} tavrelo-run)
        if(NOT WIN32)
            add_dependencies(${name} tavrelo-run-window)
        endif()
    endif()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
