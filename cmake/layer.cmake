# The layer's core, the headless backend, the application and the program's window: what every
# platform builds from the same sources. Included by the top CMakeLists.txt for Linux and for
# Windows; each platform then defines its native backend as the target vcl_native.

# Our component layer, in floors, each a library that sees only the ones below it:
#   vcl              the core: base, controls and form (their state and rules), reader, registry;
#                    standard C++ only
#   vcl_qt           the Qt backend (vcl/qt/, Linux) or vcl_win32 the Win32 backend (vcl/win32/,
#                    Windows), each defined by its platform's build with its toolkit a private
#                    dependency: nothing above it can include the toolkit by accident
#   vcl_headless     the headless backend (vcl/headless/), for runs and tests without a screen
#   vcl_application  the application object, which installs the native backend its platform chose
add_library(vcl STATIC
    vcl/backend.cpp
    vcl/bevel.cpp
    vcl/button.cpp
    vcl/checkbox.cpp
    vcl/clock.cpp
    vcl/component.cpp
    vcl/control.cpp
    vcl/dfm.cpp
    vcl/dfmread.cpp
    vcl/edit.cpp
    vcl/events.cpp
    vcl/form.cpp
    vcl/graphics.cpp
    vcl/label.cpp
    vcl/properties.cpp
    vcl/radiogroup.cpp
    vcl/reader.cpp
    vcl/registry.cpp
    vcl/resources.cpp
    vcl/scrollbar.cpp
    vcl/shape.cpp
    vcl/sysutils.cpp
    vcl/timer.cpp
    vcl/updown.cpp
    vcl/virtualclock.cpp
    vcl/wincontrol.cpp
)
target_include_directories(vcl PUBLIC ${PROJECT_SOURCE_DIR})

add_library(vcl_headless STATIC
    vcl/headless/application.cpp
    vcl/headless/backend.cpp
    vcl/headless/bevel.cpp
    vcl/headless/button.cpp
    vcl/headless/checkbox.cpp
    vcl/headless/clock.cpp
    vcl/headless/edit.cpp
    vcl/headless/form.cpp
    vcl/headless/label.cpp
    vcl/headless/radiogroup.cpp
    vcl/headless/scrollbar.cpp
    vcl/headless/shape.cpp
    vcl/headless/updown.cpp
)
target_link_libraries(vcl_headless PUBLIC vcl)

# The application installs the native backend, which each platform names vcl_native. A program
# whose target sets the property TAVRELO_WINDOWLESS links the headless backend in its place
# (vcl_windowless), and so no toolkit at all.
add_library(vcl_windowless STATIC vcl/headless/native.cpp)
target_link_libraries(vcl_windowless PUBLIC vcl_headless)
add_library(vcl_application STATIC vcl/application.cpp)
target_link_libraries(vcl_application PUBLIC vcl
                      PRIVATE $<IF:$<BOOL:$<TARGET_PROPERTY:TAVRELO_WINDOWLESS>>,vcl_windowless,vcl_native>)

# Resources compiled into a program: each becomes a header of its files' bytes that registers
# the resource where it is included (vcl/resources.h), as a form's unit links its description.
# embed_resource(TARGET target NAME name FILES file... [ALIASES name...]) writes the header
# resources/NAME.h for the target's sources to include.
function(embed_resource)
    cmake_parse_arguments(ARG "" "TARGET;NAME" "FILES;ALIASES" ${ARGN})
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated_${ARG_TARGET})
    set(output ${generated}/resources/${ARG_NAME}.h)
    set(aliases ${ARG_ALIASES})
    if(NOT aliases)
        foreach(file IN LISTS ARG_FILES)
            get_filename_component(name ${file} NAME)
            list(APPEND aliases ${name})
        endforeach()
    endif()
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DNAME=${ARG_NAME} -DOUTPUT=${output} "-DFILES=${ARG_FILES}" "-DALIASES=${aliases}"
                -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
        DEPENDS ${ARG_FILES} ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
        COMMENT "Embedding the resource ${ARG_NAME}" VERBATIM)
    target_sources(${ARG_TARGET} PRIVATE ${output})
    target_include_directories(${ARG_TARGET} PRIVATE ${generated})
endfunction()

# The controller and the window: standard C++ over the layer's headers, no toolkit. The form
# description and the icon are compiled in as the resources TFORM1 and MAINICON.
# MAINICON: the theme icon's pre-rendered PNGs, so the window and the desktop show the same
# picture and start-up parses no SVG. Only the sizes a window icon is shown at: on X11 every size
# is decoded and sent to the window manager as the window is created, and 128 and 256 would
# cost more start-up than all the others together. Launchers take the large ones from the theme.
set(WINDOW_ICON_SIZES 16 22 24 32 48 64)
set(icon_pngs)
set(icon_names)
foreach(size IN LISTS WINDOW_ICON_SIZES)
    list(APPEND icon_pngs ${PROJECT_SOURCE_DIR}/data/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    list(APPEND icon_names ${size}.png)
endforeach()

add_library(tavrelo STATIC
    controller/arbiter.cpp
    controller/inputs.cpp
    controller/motors.cpp
    window/announcement.cpp
    window/indicators.cpp
    window/mainform.cpp
)
target_link_libraries(tavrelo PUBLIC vcl_application)
embed_resource(TARGET tavrelo NAME TFORM1 FILES ${PROJECT_SOURCE_DIR}/window/mainform.dfm)
embed_resource(TARGET tavrelo NAME MAINICON FILES ${icon_pngs} ALIASES ${icon_names})
