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

# The runner's drawing, XML and page, and its time text; each test holds its own main().
# The runner's drawing: clean text, numbers, metrics, SVG for any input, coverage, strokes, text, PNG.
tavrelo_doctest(tst_draw MAIN doctest_header LIBRARIES tavrelo_draw tavrelo_stb)
# The runner's XML writer: escaping, forbidden characters, names, the document's form, layouts;
# its XML reader: what it gives, what it refuses, the writer's documents read back.
tavrelo_doctest(tst_xml MAIN doctest_header LIBRARIES tavrelo_xml)
# The page's HTML: its layout, an SVG picture inlined without what would run or fetch, refused
# when it is not well-formed, a well-formed page for any picture.
tavrelo_doctest(tst_html MAIN doctest_header LIBRARIES tavrelo_runner_report)
# The date the page shows: its form, fixed offsets across days and years, the time zone's offset.
tavrelo_doctest(tst_timetext MAIN doctest_header LIBRARIES tavrelo_runner_base)

# The runner's tests, doctest programs on the headless backend (MAIN headless_main where the window
# runs in the test's own process; STARTS_RUNNER where they start tavrelo-run as a process).
# Scenario files and sensor logs as loaded: each step's meaning, each mistake's message.
tavrelo_doctest(tst_scenario LIBRARIES tavrelo_runner test_tools)
# Scenarios against the real window in virtual time: ticks, sets, replays, waits and failures.
tavrelo_doctest(tst_runner MAIN headless_main LIBRARIES tavrelo_runner test_tools)
# Exploring: walks that find a broken rule, shrinking, seeds, counterexamples that fail alone.
tavrelo_doctest(tst_explore MAIN headless_main LIBRARIES tavrelo_runner test_tools)
# The runner's timeline picture: what it shows, both files, long runs in few shapes.
tavrelo_doctest(tst_timeline MAIN headless_main LIBRARIES tavrelo_runner tavrelo_stb test_tools)
# tavrelo-run as a program: exit statuses, messages, outputs checked first, trace and JUnit report.
tavrelo_doctest(tst_runner_cli STARTS_RUNNER LIBRARIES test_tools)
# The recorder without a window: the waits that keep every tick between the same actions, what
# becomes a step, a comment or nothing; each recorded session replayed.
tavrelo_doctest(tst_recorder MAIN headless_main LIBRARIES tavrelo_runner test_tools)
# A session in the real window driven through its controls on a virtual clock and recorded: the
# file replays to the same trace; what is no step; a failed handler.
tavrelo_doctest(tst_recording MAIN headless_main LIBRARIES test_form tavrelo_runner test_tools)
# tavrelo-run --record as a program, its window on Qt's offscreen platform: what it refuses, files
# it never writes over, a session ended by a signal saved whole and replayed to the same trace.
tavrelo_doctest(tst_record_cli STARTS_RUNNER LIBRARIES test_tools)
# tavrelo-run --report: the page well-formed, a section per file, nothing fetched, names shown as text.
tavrelo_doctest(tst_report STARTS_RUNNER LIBRARIES test_tools)
# Rules of several conditions against the real window: where each breaks, and where it does not.
tavrelo_doctest(tst_rules MAIN headless_main LIBRARIES tavrelo_runner)
# Coverage over several files and walks: changes counted inside a run, every group merged.
tavrelo_doctest(tst_coverage MAIN headless_main LIBRARIES tavrelo_runner)
# A live session on a virtual clock: its trace's lines are those its recorded file replays.
tavrelo_doctest(tst_live_trace MAIN headless_main LIBRARIES tavrelo_runner)
# The page's links to the files tavrelo-run --out wrote: each to its own run's trace and picture.
tavrelo_doctest(tst_page_links STARTS_RUNNER LIBRARIES test_tools)

# The runner's platform layer: files read whole or refused at once, outputs written whole or not
# at all, new files that never replace one, names in any script, paths, local time; with a
# helper source for each system, as the layer has.
if(WIN32)
    set(test_system_source system_win32.cpp)
else()
    set(test_system_source system_posix.cpp)
endif()
tavrelo_doctest(tst_system SOURCES ${PROJECT_SOURCE_DIR}/tests/${test_system_source}
                LIBRARIES doctest_header tavrelo_runner_base)
# The runner's own logic on paths: stems, JUnit classes, the folders of files of one name, on
# every system alike for the same relative paths, and for paths written the Windows way.
tavrelo_doctest(tst_paths SOURCES ${PROJECT_SOURCE_DIR}/tests/${test_system_source}
                LIBRARIES doctest_header tavrelo_runner)
