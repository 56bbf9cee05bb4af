# Installation and the Debian package.
# Only the program, its desktop entry and its icon are installed: tests,
# benchmarks, the static libraries and the fake driver libraries stay in the
# build tree.
include(GNUInstallDirs)

install(TARGETS korva9-setup RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/app/korva9-setup.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/assets/icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
  RENAME korva9-setup.png)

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

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://bravik.invalid/korva9")
# The libraries the program links come from dpkg-shlibdeps; the platform
# plugins that draw on the screen are loaded at run time, so they are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

include(CPack)

# A sanitizer build is for finding faults, not for shipping.
if(NOT KORVA9_SANITIZE)
  add_subdirectory(tests/packaging)
endif()
