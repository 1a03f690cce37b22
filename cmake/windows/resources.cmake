# Windows programs' resources: pellowind_windows_resources(TARGET DESCRIPTION) gives TARGET the
# project's icon and its version information (cmake/windows/program.rc.in). The icon is made once
# per build from app/pellowind.svg, at the sizes Explorer and the task bar ask for, each a PNG in
# the icon file (librsvg's rsvg-convert, scripts/lib/make-ico).
enable_language(RC)
find_program(PELLOWIND_RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PELLOWIND_WINDOWS_ICON ${CMAKE_BINARY_DIR}/windows/pellowind.ico)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/windows)
set(icon_pngs)
foreach(size 16 24 32 48 64 256)
    set(png ${CMAKE_BINARY_DIR}/windows/pellowind-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${PELLOWIND_RSVG_CONVERT} -w ${size} -h ${size}
                ${PROJECT_SOURCE_DIR}/app/pellowind.svg -o ${png}
        DEPENDS ${PROJECT_SOURCE_DIR}/app/pellowind.svg
        VERBATIM)
    list(APPEND icon_pngs ${png})
endforeach()
add_custom_command(OUTPUT ${PELLOWIND_WINDOWS_ICON}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/lib/make-ico
            ${PELLOWIND_WINDOWS_ICON} ${icon_pngs}
    DEPENDS ${icon_pngs} ${PROJECT_SOURCE_DIR}/scripts/lib/make-ico
    VERBATIM)
add_custom_target(pellowind_windows_icon DEPENDS ${PELLOWIND_WINDOWS_ICON})

function(pellowind_windows_resources target description)
    set(name ${target})
    set(icon ${PELLOWIND_WINDOWS_ICON})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${PELLOWIND_WINDOWS_ICON})
    add_dependencies(${target} pellowind_windows_icon)
endfunction()
