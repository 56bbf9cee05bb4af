# Installation and the Debian packages, split as Debian splits a program
# and its library. Each package is one install component:
#   program     korva9-setup: the program, its manual page, desktop entry,
#               icons and AppStream metadata
#   library     libsetupctrls2: the component set's shared library only
#   setupctrls  libsetupctrls-dev: the unversioned link, headers and CMake
#               package, and the Qt Designer plugin, which only those who
#               build with the component set use
#   runner      setupctrls-run: the runner of boards made of a form, a
#               photograph and a help text, with its manual page
# (installed by setupctrls/, designer/ and runner/ for the last three).
# Tests, benchmarks and the fake driver libraries stay in the build tree.
include(GNUInstallDirs)

set(korva9_package_summary "Jumper and cable settings for the KORVA-9 PC/104 board")
set(korva9_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS korva9-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/app/korva9-setup.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
# The icon in the sizes that menus, launchers and software centres ask for.
install(FILES ${PROJECT_SOURCE_DIR}/app/assets/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
  RENAME korva9-setup.png COMPONENT program)
foreach(size 16 22 24 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/app/assets/icons/${size}x${size}/korva9-setup.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT program)
endforeach()

# The software centres' description of the program.
set(korva9_metainfo invalid.bravik.korva9setup.metainfo.xml)
configure_file(${korva9_packaging_dir}/${korva9_metainfo}.in
  ${PROJECT_BINARY_DIR}/packaging/${korva9_metainfo} @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${korva9_metainfo}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)

# The manual page is made from the built program's --help, so that it lists
# the options the program has; Debian keeps manual pages compressed. A
# sanitizer build, which is not shipped, does not run its program to build.
set(korva9_manpage ${PROJECT_BINARY_DIR}/packaging/korva9-setup.1)
if(NOT KORVA9_SANITIZE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_custom_command(OUTPUT ${korva9_manpage} ${korva9_manpage}.gz
    COMMAND Python3::Interpreter ${korva9_packaging_dir}/helptoman.py $<TARGET_FILE:korva9-setup>
      korva9-setup ${korva9_package_summary} ${PROJECT_VERSION} ${korva9_manpage}
    COMMAND sh -c "gzip -9n -c \"$1\" >\"$1.gz\"" sh ${korva9_manpage}
    DEPENDS korva9-setup ${korva9_packaging_dir}/helptoman.py
    COMMENT "Making the manual page korva9-setup.1 from --help"
    VERBATIM)
  add_custom_target(manpage ALL DEPENDS ${korva9_manpage}.gz)
  install(FILES ${korva9_manpage}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
endif()

# Every package carries the copyright and the changelog in its own folder
# (below, once the packages have their names).
configure_file(${korva9_packaging_dir}/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
set(korva9_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${korva9_changelog}
  COMMAND sh -c "gzip -9n -c \"$1\" >\"$2\"" sh ${PROJECT_BINARY_DIR}/packaging/changelog ${korva9_changelog}
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(packagechangelog ALL DEPENDS ${korva9_changelog})

set(CPACK_PACKAGE_NAME korva9-setup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR BRAVIK)
set(CPACK_PACKAGE_CONTACT "BRAVIK <support@bravik.invalid>")
# No CPACK_PACKAGE_DESCRIPTION_SUMMARY: CPack would put it before every
# package's own description as its synopsis, so each package's first line
# is its own synopsis instead. Extended texts stay within 80 columns.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program library setupctrls runner)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://bravik.invalid/korva9")
# The libraries each package's files link come from dpkg-shlibdeps; the
# component set's library is found in the build tree, where dpkg-shlibdeps
# knows no package for it, so the packages that use it name it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/setupctrls)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME korva9-setup)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
# The platform plugins that draw on the screen are loaded at run time, so
# they are named.
# The program links the components' objects itself (private classes
# included), not the shared library; the components' words in the user's
# language come with the library's package all the same.
set(korva9_components_package "libsetupctrls${setupctrls_soversion} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-qpa-plugins, ${korva9_components_package}")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "${korva9_package_summary}
Shows a photograph of the KORVA-9 board with circles over its connectors
and jumper blocks. Hovering a circle describes that part; for a jumper
block it draws the jumpers as they must be fitted for the chosen setting.
It also writes a fitting sheet of the settings as PDF.")

set(CPACK_DEBIAN_LIBRARY_PACKAGE_NAME libsetupctrls${setupctrls_soversion})
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SECTION libs)
# The loader's cache is refreshed by dpkg's ldconfig trigger, and the
# package has no maintainer scripts. CPack would write scripts that call
# ldconfig for any library it looks into, so it does not look into this
# one: its shlibs file (this version or a later one of the same soname, for
# the packages of other projects that link it) is written here, and its
# dependencies come from dpkg-shlibdeps when cpack runs (cpackproject.cmake).
set(korva9_shlibs ${PROJECT_BINARY_DIR}/packaging/library/shlibs)
file(WRITE ${korva9_shlibs}
  "libSetupCtrls ${setupctrls_soversion} libsetupctrls${setupctrls_soversion} (>= ${PROJECT_VERSION})\n")
set(CPACK_DEBIAN_LIBRARY_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_LIBRARY_PACKAGE_CONTROL_EXTRA ${korva9_packaging_dir}/triggers ${korva9_shlibs})
set(korva9_library_file $<TARGET_FILE:setupctrls>)
configure_file(${PROJECT_SOURCE_DIR}/cmake/cpackproject.cmake.in
  ${PROJECT_BINARY_DIR}/packaging/cpackproject.cmake.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/packaging/cpackproject.cmake
  INPUT ${PROJECT_BINARY_DIR}/packaging/cpackproject.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/cpackproject.cmake)
set(CPACK_COMPONENT_LIBRARY_DESCRIPTION "Board setup components for Qt 6 (shared library)
A picture panel for a board photograph with highlight circles over its
connectors, popups with option panels, two- and three-pin jumper drawings
and a setup supporter with help and support windows.
.
This package holds the shared library that programs built with the
components use.")

set(CPACK_DEBIAN_SETUPCTRLS_PACKAGE_NAME libsetupctrls-dev)
set(CPACK_DEBIAN_SETUPCTRLS_PACKAGE_SECTION libdevel)
# The CMake package finds Qt 6 Widgets for the headers it includes.
set(CPACK_DEBIAN_SETUPCTRLS_PACKAGE_DEPENDS
  "libsetupctrls${setupctrls_soversion} (= ${PROJECT_VERSION}), qt6-base-dev")
set(CPACK_DEBIAN_SETUPCTRLS_PACKAGE_SUGGESTS "designer-qt6")
set(CPACK_COMPONENT_SETUPCTRLS_DESCRIPTION "Board setup components for Qt 6 (development files)
A picture panel for a board photograph with highlight circles over its
connectors, popups with option panels, two- and three-pin jumper drawings
and a setup supporter with help and support windows.
.
This package holds the headers, the CMake package for
find_package(SetupCtrls) and the Qt Designer plugin that offers the
visual components in Designer's widget box.")

set(CPACK_DEBIAN_RUNNER_PACKAGE_NAME setupctrls-run)
set(CPACK_DEBIAN_RUNNER_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_RUNNER_PACKAGE_DEPENDS "qt6-qpa-plugins, ${korva9_components_package}")
set(CPACK_DEBIAN_RUNNER_PACKAGE_SUGGESTS "libsetupctrls-dev")
set(CPACK_COMPONENT_RUNNER_DESCRIPTION "Runs board setup programs made of a Qt Designer form
Shows the main window of a board made with the board setup components:
a Qt Designer form with the board's photograph, highlight circles,
option panels and jumper drawings, and its help text, with no program of
its own. The form names its files relative to its own folder.")

foreach(component IN LISTS CPACK_COMPONENTS_ALL)
  string(TOUPPER ${component} upper)
  install(FILES ${korva9_packaging_dir}/copyright ${korva9_changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME} COMPONENT ${component})
endforeach()

include(CPack)

# A sanitizer build is for finding faults, not for shipping.
if(BUILD_TESTING AND NOT KORVA9_SANITIZE)
  add_subdirectory(tests/packaging)
endif()
