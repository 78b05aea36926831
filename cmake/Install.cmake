# Installation and the Debian package: the program, its desktop entry and
# icon, and a man page made from its own --help and --version.
include(GNUInstallDirs)

install(TARGETS Kestrelmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/kestrelmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/kestrelmoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md docs/session-file.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The help page the desktop program's Help > Content opens.
find_program(CMARK cmark)
if(CMARK)
  set(helpPage ${CMAKE_BINARY_DIR}/help/Kestrelmoor.html)
  add_custom_command(
    OUTPUT ${helpPage}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${CMARK} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DOUTPUT=${helpPage} -P ${PROJECT_SOURCE_DIR}/cmake/MakeHelp.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/session-file.md
            ${PROJECT_SOURCE_DIR}/cmake/MakeHelp.cmake
    COMMENT "Help page from the README and the session-file reference")
  add_custom_target(helppage ALL DEPENDS ${helpPage})
  install(FILES ${helpPage} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(manPage ${CMAKE_BINARY_DIR}/Kestrelmoor.1)
  add_custom_command(
    OUTPUT ${manPage}
    COMMAND ${HELP2MAN} --no-info --section=1
            --name=load\ RDF\ files\ into\ SQLite\ tables
            --output=${manPage} $<TARGET_FILE:Kestrelmoor>
    DEPENDS Kestrelmoor
    COMMENT "Man page from the usage text")
  add_custom_target(manpage ALL DEPENDS ${manPage})
  install(FILES ${manPage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrelmoor)
set(CPACK_PACKAGE_VENDOR "Kestrelmoor")
set(CPACK_PACKAGE_CONTACT "Kestrelmoor developers <kestrelmoor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Load RDF files into SQLite tables")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrelmoor loads Turtle, N-Triples, N-Quads, RDF/XML and JSON-LD files into the tables of an SQLite database, one row per triple or one row per subject, from a desktop program with import wizards or unattended from the command line.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so not found by the library scan: scalable icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
include(CPack)
