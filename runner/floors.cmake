# The runner's floors, lowest first. Each folder is a library that links the floor below it, and
# its files include only their own floor and lower ones: the build checks every file's includes
# (floorcheck.cmake) each time the file changes, and fails naming the line that reaches up.
#
#   unicode    UTF-8 a code point at a time, which knows nothing else of the project
#   draw, xml  our drawing and XML writer and reader, which know only unicode
#   base       text made safe, files read and written whole, time text, random numbers, and the
#              platform layer under them
#   scenario   the keys, conditions, the scenario reader and the sensor logs
#   run        the test bench, the window read, one run of a scenario, its rules, the observer
#              contract, failures and outcomes
#   observe    observers of a run: the trace, coverage, progress
#   timeline   the timeline picture (others see only timeline.h, and output.h: it as a run's output)
#   explore    random walks, shrinking, exploring, counterexamples written as files
#   report     JUnit and the page, observers of the whole run's outcomes
#   record     a live session written as a scenario
#   cli        the program: options, the suite of files and its console, the outputs, --record, main
set(RUNNER_FLOORS unicode draw xml base scenario run observe timeline explore report record cli)

# runner_floor(NAME SOURCES... [LIBRARIES...] [FACE header...]): the library tavrelo_runner_NAME
# of runner/NAME/, over the floor below it. FACE lists the only headers of the folder that higher
# floors may include; without it, any.
function(runner_floor name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;FACE" ${ARGN})
    list(FIND RUNNER_FLOORS ${name} level)
    if(level LESS 0)
        message(FATAL_ERROR "runner_floor: ${name} is not among RUNNER_FLOORS")
    endif()
    list(SUBLIST RUNNER_FLOORS 0 ${level} below)
    set(sources)
    foreach(source IN LISTS ARG_SOURCES)
        list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${name}/${source})
    endforeach()
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h)
    set(checked ${CMAKE_CURRENT_BINARY_DIR}/floors/${name}.checked)
    add_custom_command(OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DFLOOR=${name} "-DBELOW=${below}" "-DFACES=${RUNNER_FACES}"
                "-DFILES=${sources};${headers}" -DSTAMP=${checked}
                -P ${CMAKE_CURRENT_SOURCE_DIR}/floorcheck.cmake
        DEPENDS ${sources} ${headers} ${CMAKE_CURRENT_SOURCE_DIR}/floorcheck.cmake
        COMMENT "Checking that runner/${name}/ includes no floor above it" VERBATIM)
    add_library(tavrelo_runner_${name} STATIC ${sources} ${checked})
    # The floor below, when it is one of these libraries (draw, xml and unicode are linked by
    # the floors that use them).
    if(level GREATER 0)
        math(EXPR previous "${level} - 1")
        list(GET RUNNER_FLOORS ${previous} floor)
        if(TARGET tavrelo_runner_${floor})
            target_link_libraries(tavrelo_runner_${name} PUBLIC tavrelo_runner_${floor})
        endif()
    endif()
    target_link_libraries(tavrelo_runner_${name} PUBLIC ${ARG_LIBRARIES})
    foreach(face IN LISTS ARG_FACE)
        list(APPEND RUNNER_FACES ${name}/${face})
    endforeach()
    set(RUNNER_FACES ${RUNNER_FACES} PARENT_SCOPE)
endfunction()
