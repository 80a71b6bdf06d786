# The Windows build (cross-compiled with MinGW, see scripts/windows.sh): the program's icon as a
# Windows resource, its pictures drawn from the SVGs at build time, the DLLs it needs beside it,
# the installer and the portable zip.

if(KAVIRO_GUI)
    # Qt Svg is not there for this build: the pictures come as PNGs, drawn by the build machine's
    # own renderer (the Linux build's kaviro_render_icon).
    set(KAVIRO_RENDER_ICON "" CACHE FILEPATH
        "kaviro_render_icon of a native build, to draw the pictures")
    if(NOT EXISTS "${KAVIRO_RENDER_ICON}")
        message(FATAL_ERROR "KAVIRO_RENDER_ICON must name kaviro_render_icon of a native build")
    endif()
    set(KAVIRO_PICTURES model:56 channelplan:56 datalogger:56 upgrade:56 logo:864x144 icon:256)
    set(KAVIRO_PICTURE_FILES)
    set(KAVIRO_PICTURE_QRC "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
    foreach(picture IN LISTS KAVIRO_PICTURES)
        string(REPLACE ":" ";" parts ${picture})
        list(GET parts 0 name)
        list(GET parts 1 size)
        set(png ${CMAKE_CURRENT_BINARY_DIR}/pictures/${name}.png)
        set(svg ${PROJECT_SOURCE_DIR}/resources/${name}.svg)
        if(name STREQUAL "logo")
            # The banner line is written by the program, in the user's language.
            file(READ ${svg} KAVIRO_LOGO_SVG)
            string(REPLACE "SIGNAL LEVEL METER · PC REMOTE" "" KAVIRO_LOGO_SVG "${KAVIRO_LOGO_SVG}")
            set(svg ${CMAKE_CURRENT_BINARY_DIR}/pictures/logo-without-banner.svg)
            file(CONFIGURE OUTPUT ${svg} CONTENT "${KAVIRO_LOGO_SVG}" @ONLY)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                         ${PROJECT_SOURCE_DIR}/resources/logo.svg)
        endif()
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pictures
            COMMAND ${KAVIRO_RENDER_ICON} ${svg} ${size} ${png}
            DEPENDS ${svg} VERBATIM)
        list(APPEND KAVIRO_PICTURE_FILES ${png})
        string(APPEND KAVIRO_PICTURE_QRC "    <file alias=\"${name}.png\">${png}</file>\n")
    endforeach()
    string(APPEND KAVIRO_PICTURE_QRC "</qresource>\n</RCC>\n")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pictures.qrc CONTENT "${KAVIRO_PICTURE_QRC}")
    add_custom_target(kaviro_pictures DEPENDS ${KAVIRO_PICTURE_FILES})
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/pictures.qrc PROPERTIES
                                OBJECT_DEPENDS "${KAVIRO_PICTURE_FILES}")
    target_sources(kaviro_base_ui PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/pictures.qrc)
    add_dependencies(kaviro_base_ui kaviro_pictures)
    target_compile_definitions(kaviro_base_ui PUBLIC KAVIRO_NO_SVG)

    set_target_properties(kaviro-remote PROPERTIES WIN32_EXECUTABLE ON)
endif()

# Each program's manifest (Windows 10 and 11, per-monitor DPI awareness, long paths, UTF-8 as
# the code page) and version information; the window program also its icon, which Explorer
# and the taskbar show and Qt's window icon falls back on (IDI_ICON1).
string(REPLACE "." "," KAVIRO_FILE_VERSION_COMMAS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(KAVIRO_FILE_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0")
set(KAVIRO_WINDOWS_PROGRAMS "kaviro-cli|KAVIRO signal level meters on the command line")
if(KAVIRO_GUI)
    list(APPEND KAVIRO_WINDOWS_PROGRAMS "kaviro-remote|KAVIRO 6-12 LT, PC program for KAVIRO signal level meters")
endif()
foreach(program IN LISTS KAVIRO_WINDOWS_PROGRAMS)
    string(REPLACE "|" ";" parts "${program}")
    list(GET parts 0 KAVIRO_EXE_NAME)
    list(GET parts 1 KAVIRO_EXE_DESCRIPTION)
    set(KAVIRO_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${KAVIRO_EXE_NAME}.manifest)
    if(KAVIRO_EXE_NAME STREQUAL "kaviro-remote")
        set(KAVIRO_ICON_LINE "IDI_ICON1 ICON \"${PROJECT_SOURCE_DIR}/resources/KV-440.ICO\"")
    else()
        set(KAVIRO_ICON_LINE "")
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/kaviro.manifest.in ${KAVIRO_MANIFEST} @ONLY)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/kaviro.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${KAVIRO_EXE_NAME}.rc @ONLY)
    target_sources(${KAVIRO_EXE_NAME} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${KAVIRO_EXE_NAME}.rc)
    set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${KAVIRO_EXE_NAME}.rc APPEND PROPERTY
                 OBJECT_DEPENDS ${KAVIRO_MANIFEST})
endforeach()

# What the programs need beside them: Qt's DLLs and plugins and the MinGW runtime.
if(NOT KAVIRO_MINGW_TARGET)
    set(KAVIRO_MINGW_TARGET x86_64-w64-mingw32)
endif()
get_target_property(KAVIRO_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(KAVIRO_QT_BIN ${KAVIRO_QT_CORE_DLL} DIRECTORY)
get_filename_component(KAVIRO_QT_PREFIX ${KAVIRO_QT_BIN} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE KAVIRO_LIBSTDCXX OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_seh-1.dll
                OUTPUT_VARIABLE KAVIRO_LIBGCC OUTPUT_STRIP_TRAILING_WHITESPACE)
find_file(KAVIRO_WINPTHREAD libwinpthread-1.dll
          PATHS /usr/${KAVIRO_MINGW_TARGET}/lib /usr/${KAVIRO_MINGW_TARGET}/bin NO_DEFAULT_PATH)
set(KAVIRO_RUNTIME_DLLS ${KAVIRO_LIBSTDCXX} ${KAVIRO_LIBGCC} ${KAVIRO_WINPTHREAD})
# The measurement catalogue: Qt SQL with its own SQLite, built into the SQLite driver plugin.
set(KAVIRO_QT_MODULES Core Sql)
set(KAVIRO_QT_PLUGINS sqldrivers/qsqlite.dll)
if(KAVIRO_GUI)
    list(APPEND KAVIRO_QT_MODULES Gui Widgets PrintSupport Network)
    list(APPEND KAVIRO_QT_PLUGINS platforms/qwindows.dll platforms/qoffscreen.dll
        styles/qwindowsvistastyle.dll imageformats/qjpeg.dll)
elseif(TARGET kaviro_loggers_paint)
    # kaviro-cli alone draws its printouts and reports with Qt Gui.
    list(APPEND KAVIRO_QT_MODULES Gui)
    list(APPEND KAVIRO_QT_PLUGINS platforms/qwindows.dll platforms/qoffscreen.dll)
endif()
foreach(module IN LISTS KAVIRO_QT_MODULES)
    list(APPEND KAVIRO_RUNTIME_DLLS ${KAVIRO_QT_BIN}/Qt6${module}.dll)
endforeach()
# Also into the build folder, so the programs and the tests run from there under Wine.
add_custom_target(kaviro_runtime ALL
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KAVIRO_RUNTIME_DLLS} ${CMAKE_BINARY_DIR}
    VERBATIM)
foreach(plugin IN LISTS KAVIRO_QT_PLUGINS)
    get_filename_component(folder ${plugin} DIRECTORY)
    if(EXISTS ${KAVIRO_QT_PREFIX}/plugins/${plugin})
        add_custom_command(TARGET kaviro_runtime POST_BUILD
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/${folder}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KAVIRO_QT_PREFIX}/plugins/${plugin}
                    ${CMAKE_BINARY_DIR}/${folder}
            VERBATIM)
        install(FILES ${KAVIRO_QT_PREFIX}/plugins/${plugin} DESTINATION bin/${folder})
    endif()
endforeach()

# Qt's own texts in Spanish and Catalan, loaded from beside the programs (Language.cpp): the
# build machine's, which are those of the same Qt version.
set(KAVIRO_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH
    "Where the qtbase_*.qm files of this Qt version are")
set(KAVIRO_QT_QM_FILES)
foreach(code IN ITEMS es ca)
    set(qm ${KAVIRO_QT_TRANSLATIONS_DIR}/qtbase_${code}.qm)
    if(NOT EXISTS ${qm})
        message(FATAL_ERROR "${qm} is missing (Debian: qt6-translations-l10n)")
    endif()
    list(APPEND KAVIRO_QT_QM_FILES ${qm})
endforeach()
add_custom_command(TARGET kaviro_runtime POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KAVIRO_QT_QM_FILES}
            ${CMAKE_BINARY_DIR}/translations
    VERBATIM)
install(FILES ${KAVIRO_QT_QM_FILES} DESTINATION bin/translations)

install(TARGETS kaviro-cli RUNTIME DESTINATION bin)
if(KAVIRO_GUI)
    install(TARGETS kaviro-remote RUNTIME DESTINATION bin)
    set(CPACK_PACKAGE_EXECUTABLES kaviro-remote "kaviro-remote")
endif()
install(FILES ${KAVIRO_RUNTIME_DLLS} DESTINATION bin)
# Windows has no program for .md: the read-me goes as text.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION doc RENAME README.txt)

# The licences of the program and of what it ships, in licenses\.
set(KAVIRO_LICENSES ${CMAKE_BINARY_DIR}/licenses)
string(REGEX MATCH "^[0-9]+\\.[0-9]+\\.[0-9]+" KAVIRO_QT_VERSION "${Qt6Core_VERSION}")
set(KAVIRO_SQLITE_README "")
if(EXISTS ${KAVIRO_QT_PREFIX}/plugins/sqldrivers/qsqlite.dll)
    set(KAVIRO_SQLITE_README "
SQLite.txt
    SQLite (built into sqldrivers\\qsqlite.dll): in the public domain.
")
    file(WRITE ${KAVIRO_LICENSES}/SQLite.txt
         "SQLite is in the public domain: its authors have dedicated the code to the public\n"
         "domain, and anyone may copy, modify, publish, use, compile, sell or distribute it.\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/licenses-README.txt.in
               ${KAVIRO_LICENSES}/README.txt @ONLY)
foreach(pair IN ITEMS
        "${PROJECT_SOURCE_DIR}/LICENSE|kaviro-remote.txt"
        "/usr/share/doc/libqt6core6/copyright|Qt.txt"
        "/usr/share/common-licenses/LGPL-3|LGPL-3.txt"
        "/usr/share/common-licenses/GPL-3|GPL-3.txt"
        "/usr/share/doc/libturbojpeg0/copyright|libjpeg-turbo.txt")
    string(REPLACE "|" ";" parts "${pair}")
    list(GET parts 0 from)
    list(GET parts 1 to)
    if(NOT EXISTS ${from})
        message(FATAL_ERROR "${from} is missing: the release must carry its licence")
    endif()
    configure_file(${from} ${KAVIRO_LICENSES}/${to} COPYONLY)
endforeach()
set(KAVIRO_MINGW_LICENCES)
foreach(from IN ITEMS /usr/share/doc/gcc-mingw-w64-base/copyright
                      /usr/share/doc/mingw-w64-common/copyright)
    if(NOT EXISTS ${from})
        message(FATAL_ERROR "${from} is missing: the release must carry its licence")
    endif()
    file(READ ${from} text)
    string(APPEND KAVIRO_MINGW_LICENCES "==== ${from}\n\n${text}\n")
endforeach()
file(WRITE ${KAVIRO_LICENSES}/MinGW-runtime.txt "${KAVIRO_MINGW_LICENCES}")
install(DIRECTORY ${KAVIRO_LICENSES}/ DESTINATION licenses)

set(CPACK_PACKAGE_NAME kaviro-remote)
set(CPACK_PACKAGE_VENDOR "kaviro-remote")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PC program for KAVIRO-12 and KAVIRO-6 signal level meters")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "kaviro-remote")
set(CPACK_PACKAGE_FILE_NAME "kaviro-remote-${PROJECT_VERSION}-win64")
# The licence page shows the program's licence, the GPL.
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# CPack's installer script with the check for the running program (packaging/windows/).
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES ON)
# A 64-bit installer for a 64-bit program: it also runs where only 64-bit Windows programs do
# (Wine without its 32-bit part).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY kaviro-remote)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/KV-440.ICO)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/KV-440.ICO)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\kaviro-remote.exe)
set(CPACK_NSIS_DISPLAY_NAME "kaviro-remote ${PROJECT_VERSION}")
set(CPACK_NSIS_PACKAGE_NAME "kaviro-remote")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MODIFY_PATH OFF)
# Start-menu entries beside the one for the program: the uninstaller is added by CPack. The
# data folder is the user's own (AppData\Local\kaviro-remote, hidden from Explorer's view),
# so its entry asks Explorer for it by the shell's name of that folder.
set(CPACK_NSIS_MENU_LINKS "doc/README.txt" "Read me")
set(CPACK_NSIS_CREATE_ICONS_EXTRA
    "CreateShortCut '$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Data folder.lnk' '$WINDIR\\\\explorer.exe' 'shell:Local AppData\\\\kaviro-remote'")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "Delete '$SMPROGRAMS\\\\$MUI_TEMP\\\\Data folder.lnk'")
# The portable zip is the same folder tree, run from where it is unpacked.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
include(CPack)
