# Translations: each catalogue's .ts files are kept in the repository and
# turned into .qm by the build, into share/<catalogue>/translations of the
# build tree, where a program of the build tree finds them beside it
# (../share), as an installed one does under its prefix. The .ts files are
# brought up to date with the sources by scripts/translations update.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# korva9_add_translations(<target> <catalogue> <install component> <ts file>...),
# called where GNUInstallDirs is included.
function(korva9_add_translations target catalogue component)
  set(folder ${PROJECT_BINARY_DIR}/share/${catalogue}/translations)
  set(ts_files ${ARGN})
  list(TRANSFORM ts_files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${folder})
  qt6_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files
    OPTIONS -silent)
  install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/${catalogue}/translations
    COMPONENT ${component})
endfunction()
