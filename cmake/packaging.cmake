# Installation and the two Debian packages.
# The program, its desktop entry and its icon make the component "program";
# the component set (shared library, headers, CMake package, Qt Designer
# plugin) makes the component "setupctrls", installed by setupctrls/ and
# designer/. Tests, benchmarks and the fake driver libraries stay in the
# build tree.
include(GNUInstallDirs)

install(TARGETS korva9-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/app/korva9-setup.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/app/assets/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
  RENAME korva9-setup.png COMPONENT program)

set(CPACK_PACKAGE_NAME korva9-setup)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR BRAVIK)
set(CPACK_PACKAGE_CONTACT "BRAVIK <support@bravik.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jumper and cable settings for the KORVA-9 PC/104 board")
set(CPACK_PACKAGE_DESCRIPTION
  "Shows a photograph of the KORVA-9 board with circles over its connectors and
jumper blocks. Hovering a circle describes that part; for a jumper block it
draws the jumpers as they must be fitted for the chosen setting.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program setupctrls)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://bravik.invalid/korva9")
# The libraries the program links come from dpkg-shlibdeps; the platform
# plugins that draw on the screen are loaded at run time, so they are named.
# The program shares the component set with other programs and Qt Designer
# through the library's package rather than carrying its own copy;
# dpkg-shlibdeps finds that library in the build tree but knows no package
# for it, so the dependency is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/setupctrls)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME korva9-setup)
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
  "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "qt6-qpa-plugins, libsetupctrls1 (= ${PROJECT_VERSION})")

set(CPACK_DEBIAN_SETUPCTRLS_PACKAGE_NAME libsetupctrls1)
set(CPACK_DEBIAN_SETUPCTRLS_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_SETUPCTRLS_DESCRIPTION
  "Board setup components for Qt 6: library, headers, CMake package, Qt Designer plugin
A picture panel for a board photograph with highlight circles over its
connectors, popups with option panels, two- and three-pin jumper drawings
and a setup supporter with help and support windows. The Qt Designer
plugin offers the visual components in Designer's widget box.")

include(CPack)

# A sanitizer build is for finding faults, not for shipping.
if(NOT KORVA9_SANITIZE)
  add_subdirectory(tests/packaging)
endif()
