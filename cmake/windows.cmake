# The Windows build: `make windows` configures build-windows/ with cmake/mingw-w64-x86_64.cmake
# and builds; `make windows-test` runs the tests under wine; `make windows-package` makes the
# installer and the zip. Included by the top CMakeLists.txt when building for Windows.
enable_language(RC)

# Windows 10 and later; the wide-character API by default; no min and max macros to break
# std::min and std::max.
add_compile_definitions(_WIN32_WINNT=0x0A00 WINVER=0x0A00 UNICODE _UNICODE NOMINMAX)

# CTest runs every cross-built test program through wine, in this build folder's own prefix
# (scripts/wine-session; inside `make windows-test` it only sets the environment).
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-session ${CMAKE_BINARY_DIR} wine)

# The Win32 backend (vcl/win32/), the native backend on Windows: the system's controls, its
# message loop, window timers, error box and accessibility (MSAA, in oleacc; uuid first, see
# tavrelo_windows_program). The core, the headless backend and the window are
# cmake/layer.cmake's, as on Linux.
add_library(vcl_win32 STATIC
    vcl/win32/accessible.cpp
    vcl/win32/announcement.cpp
    vcl/win32/application.cpp
    vcl/win32/backend.cpp
    vcl/win32/bevel.cpp
    vcl/win32/button.cpp
    vcl/win32/canvas.cpp
    vcl/win32/checkbox.cpp
    vcl/win32/clock.cpp
    vcl/win32/commoncontrols.cpp
    vcl/win32/edit.cpp
    vcl/win32/form.cpp
    vcl/win32/label.cpp
    vcl/win32/peer.cpp
    vcl/win32/placement.cpp
    vcl/win32/programwindow.cpp
    vcl/win32/radiogroup.cpp
    vcl/win32/scrollbar.cpp
    vcl/win32/shape.cpp
    vcl/win32/style.cpp
    vcl/win32/text.cpp
    vcl/win32/updown.cpp
    vcl/win32/window.cpp
)
target_link_libraries(vcl_win32 PUBLIC vcl PRIVATE uuid oleacc ole32 oleaut32)
add_library(vcl_native ALIAS vcl_win32)

# The programs' resources: the icon MAINICON, the version information and the manifest
# (data/windows/NAME.rc). The version and the manifest are written from the project's version.
set(WINDOWS_RESOURCES ${CMAKE_BINARY_DIR}/resources)
configure_file(data/windows/version.h.in ${WINDOWS_RESOURCES}/version.h @ONLY)
foreach(PROGRAM tavrelo-test tavrelo-run)
    configure_file(data/windows/app.manifest.in ${WINDOWS_RESOURCES}/${PROGRAM}.manifest @ONLY)
endforeach()

# tavrelo_windows_resources(TARGET PROGRAM): links PROGRAM's resources into TARGET.
function(tavrelo_windows_resources target program)
    set(rc ${PROJECT_SOURCE_DIR}/data/windows/${program}.rc)
    target_sources(${target} PRIVATE ${rc})
    # windres finds the icon and the manifest through the include path, and CMake does not see
    # them as dependencies by itself.
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/data/windows ${WINDOWS_RESOURCES})
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS
        ${PROJECT_SOURCE_DIR}/data/windows/tavrelo-test.ico
        ${PROJECT_SOURCE_DIR}/data/windows/versioninfo.rc
        ${WINDOWS_RESOURCES}/version.h
        ${WINDOWS_RESOURCES}/${program}.manifest)
endfunction()

# tavrelo_windows_program(NAME WINDOW|CONSOLE SOURCES... [LIBRARIES...] [RESOURCES PROGRAM]): the
# program NAME.exe in the build folder's top, with its resources (PROGRAM's, by default its
# own). A WINDOW program opens no console (the GUI subsystem; mingw-w64's start-up calls the
# program's own main there too, so the entry point stays free of Win32); it links the common
# controls and MSAA (uuid before oleacc: the other order leaves the interface ids undefined and
# every accessibility call fails).
function(tavrelo_windows_program name kind)
    cmake_parse_arguments(ARG "" "RESOURCES" "SOURCES;LIBRARIES" ${ARGN})
    if(NOT ARG_RESOURCES)
        set(ARG_RESOURCES ${name})
    endif()
    add_executable(${name} ${ARG_SOURCES})
    tavrelo_windows_resources(${name} ${ARG_RESOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    if(kind STREQUAL WINDOW)
        target_link_options(${name} PRIVATE -mwindows)
        target_link_libraries(${name} PRIVATE uuid oleacc)
    endif()
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# The runner's floors (runner/CMakeLists.txt), as on Linux, with the Windows sources of its
# platform layer (runner/base/win32/).
add_subdirectory(runner)

# The programs: the test bench, and the scenario runner, a console program (its --show and
# --record windows on the Win32 backend, its runs on the headless one).
tavrelo_windows_program(tavrelo-test WINDOW SOURCES window/main.cpp LIBRARIES tavrelo)
target_compile_definitions(tavrelo-test PRIVATE TAVRELO_APP_ID="${APP_ID}")
tavrelo_windows_program(tavrelo-run CONSOLE SOURCES runner/cli/main.cpp LIBRARIES tavrelo_runner)

enable_testing()
include(cmake/doctest.cmake)
include(tests/doctests.cmake)

# Each program's resources as Windows reads them: the icon, the version, and what the manifest
# asks for in force (UTF-8 code page, common controls 6, per-monitor DPI awareness).
foreach(program tavrelo-test tavrelo-run)
    set(test windows_resources_${program})
    add_executable(${test} tests/windows/resources.cpp)
    tavrelo_windows_resources(${test} ${program})
    target_link_libraries(${test} PRIVATE doctest_main comctl32 version)
    target_compile_definitions(${test} PRIVATE
        TAVRELO_VERSION="${PROJECT_VERSION}" TAVRELO_PROGRAM="${program}.exe")
    add_test(NAME ${test} COMMAND ${test})
    set_tests_properties(${test} PROPERTIES TIMEOUT 120)
endforeach()

# The test bench driven from a second process, as a test tool or assistive technology drives it:
# Win32 messages and MSAA, against tavrelo-test.exe and failing_window.exe (a window whose
# handlers fail, with the test bench's manifest), all in the build folder's top.
tavrelo_windows_program(failing_window WINDOW SOURCES tests/windows/failing_window.cpp
                        LIBRARIES vcl_application RESOURCES tavrelo-test)
embed_resource(TARGET failing_window NAME TFAILINGFORM FILES ${PROJECT_SOURCE_DIR}/tests/windows/failing.dfm)
embed_resource(TARGET failing_window NAME TBROKENFORM FILES ${PROJECT_SOURCE_DIR}/tests/windows/broken.dfm)
add_executable(window_test tests/windows/window_test.cpp)
target_link_libraries(window_test PRIVATE doctest_main comctl32 gdi32 uuid oleacc ole32 oleaut32)
set_target_properties(window_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(window_test tavrelo-test failing_window)
add_test(NAME windows_window COMMAND window_test)
# One at a time with the installer's test, which closes every tavrelo-test.exe by name.
set_tests_properties(windows_window PROPERTIES TIMEOUT 300 RESOURCE_LOCK test_bench_windows)

# tavrelo-run.exe loads the common controls only when it shows a window: a run without --show
# starts no display driver (under wine, no connection to the X server).
add_test(NAME windows_runner_needs_no_common_controls
    COMMAND sh -c "! '${CMAKE_OBJDUMP}' -p \"$1\" | grep -qi 'DLL Name: comctl32'" sh $<TARGET_FILE:tavrelo-run>)

# The runner on Windows writes what it writes on Linux (tests/windows/same_outputs.sh): the same
# runs by the Linux tavrelo-run of TAVRELO_LINUX_BUILD (build/ beside this tree, which `make
# windows-test` brings up to date first) and by tavrelo-run.exe, compared file by file; skipped,
# and said so, where there is no Linux build.
set(TAVRELO_LINUX_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH "The Linux build whose runner's outputs the Windows runner's are compared with")
add_test(NAME windows_same_outputs
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-session ${CMAKE_BINARY_DIR}
            ${PROJECT_SOURCE_DIR}/tests/windows/same_outputs.sh ${TAVRELO_LINUX_BUILD}/runner/tavrelo-run
            $<TARGET_FILE:tavrelo-run> ${CMAKE_BINARY_DIR}/same-outputs)
set_tests_properties(windows_same_outputs PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)

# Ctrl+C ends a run of tavrelo-run.exe as SIGINT ends one on Linux: status 130, its outputs whole
# (tests/windows/interrupted.sh).
add_test(NAME windows_interrupted
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-session ${CMAKE_BINARY_DIR}
            ${PROJECT_SOURCE_DIR}/tests/windows/interrupted.sh $<TARGET_FILE:tavrelo-run> ${CMAKE_BINARY_DIR}/interrupted)
set_tests_properties(windows_interrupted PROPERTIES TIMEOUT 120)

# `make windows-package`: build-windows/tavrelo-test-VERSION-setup.exe,
# tavrelo-test-VERSION-windows.zip and their SHA-256, from both programs; the installer installed
# and removed under wine as a test.
set(programs $<TARGET_FILE:tavrelo-test> $<TARGET_FILE:tavrelo-run>)
add_custom_target(windows-package
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows-package ${CMAKE_BINARY_DIR} ${PROJECT_VERSION} ${programs}
    DEPENDS tavrelo-test tavrelo-run
    VERBATIM)
add_test(NAME windows_installer
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-session ${CMAKE_BINARY_DIR}
            ${PROJECT_SOURCE_DIR}/tests/windows/installer.sh
            ${CMAKE_BINARY_DIR}/installer-test ${PROJECT_VERSION} ${programs})
set_tests_properties(windows_installer PROPERTIES TIMEOUT 300 RESOURCE_LOCK test_bench_windows)
