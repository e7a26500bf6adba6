# The doctest programs that run on every platform (cmake/doctest.cmake): what every backend must
# do, on the headless backend; included by tests/CMakeLists.txt for Linux and by
# cmake/windows.cmake for Windows, where they run under wine.

# The tests' own tools, standard C++ and the system's API: a program started as a process, a
# temporary folder, files read and written, XML read back.
find_package(Threads REQUIRED)
add_library(test_tools STATIC
    ${PROJECT_SOURCE_DIR}/tests/files.cpp
    ${PROJECT_SOURCE_DIR}/tests/subprocess.cpp
    ${PROJECT_SOURCE_DIR}/tests/tempfolder.cpp
    ${PROJECT_SOURCE_DIR}/tests/xmlread.cpp)
target_include_directories(test_tools PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(test_tools PUBLIC Threads::Threads)

# The test form and its handlers, for these and for the Qt backend's own tests.
add_library(test_form STATIC ${PROJECT_SOURCE_DIR}/tests/testform.cpp)
target_link_libraries(test_form PUBLIC vcl_application)

# The description parser and number text where the platforms differ: line endings, the width of
# long, wide characters.
tavrelo_doctest(portable_text LIBRARIES vcl)

# The layer's tests: the core, the window and the controller on the headless backend
# (headless_main.cpp starts it before doctest runs), with the test form above.
add_library(headless_main STATIC ${PROJECT_SOURCE_DIR}/tests/headless_main.cpp)
target_link_libraries(headless_main PUBLIC doctest_header vcl_application vcl_headless)

# The description parser: the tree it builds and the message for each malformed text, in any locale.
tavrelo_doctest(tst_dfm MAIN headless_main LIBRARIES test_form)
# The reader: order of assignment, handlers by name, references fixed up, every fault's message.
tavrelo_doctest(tst_reader MAIN headless_main LIBRARIES test_form)
# The scroll bar's one rule, asked for by each operator action.
tavrelo_doctest(tst_scrollbar MAIN headless_main LIBRARIES test_form)
# The up-down: steps announced before they apply, ends, wrap, keys, typed text, attachment.
tavrelo_doctest(tst_updown MAIN headless_main LIBRARIES test_form)
# The timer: arming, restarting, stopping, errors in its handler, no timer to give.
tavrelo_doctest(tst_timer MAIN headless_main LIBRARIES test_form)
# Labels, check boxes, buttons, radio groups, edits, and what lamps and bevels paint.
tavrelo_doctest(tst_controls MAIN headless_main LIBRARIES test_form)
# Forms and the application: Tab order, first focus, creation, errors, ending.
tavrelo_doctest(tst_form MAIN headless_main LIBRARIES test_form)
embed_resource(TARGET tst_form NAME TCREATEDFORM FILES ${PROJECT_SOURCE_DIR}/tests/data/created.dfm)
# The controller on the real window: inputs, lamps and the behaviour each pass puts in charge.
tavrelo_doctest(tst_controller MAIN headless_main LIBRARIES test_form tavrelo)
# The test bench end to end: the real form from the real description, operated as the operator does.
tavrelo_doctest(tst_window MAIN headless_main LIBRARIES test_form tavrelo)
