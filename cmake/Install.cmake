# Installation and the Debian package: the program and its lowercase name,
# the desktop entry and icon, the help pages where the program finds them
# (relative to its executable, cmake/InstallDirs.cmake), the manual page,
# and the documentation with the copyright and changelog of the package.
#
#   cmake --install build/release --prefix DIR     the same files under DIR
#   (cd build/release && cpack -G DEB)             kestrelmoor_<version>_<arch>.deb

# Who answers for the package; a build for another distributor sets its
# own. The home page of the package is KESTREL_HOMEPAGE_URL (src/ui), when
# it is set.
set(KESTREL_MAINTAINER
    "Kestrelmoor maintainers <maintainers@users.noreply.c-seed-14d61dfc.example>"
    CACHE STRING "The maintainer of the Debian package: Name <address>")

# The package installs under /usr; the manual page names the files there.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

install(TARGETS Kestrelmoor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped program (cpack strips) also goes without the compiler's notes.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/Kestrelmoor\")
  endif()")
install(FILES ${CMAKE_BINARY_DIR}/kestrelmoor DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/kestrelmoor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/kestrelmoor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES README.md docs/session-file.md packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The newest changelog entry is this version's: a release without its entry
# is refused here rather than by the package's users. Its date is the
# release's, also in the manual page.
file(STRINGS packaging/changelog changelogTop LIMIT_COUNT 1)
if(NOT changelogTop MATCHES "^kestrelmoor \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog has no entry for ${PROJECT_VERSION} at its top")
endif()
file(STRINGS packaging/changelog changelogSignature REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^.*>  [A-Za-z]+, [0-9]+ ([A-Za-z]+) ([0-9]+) .*$" "\\1 \\2"
       KESTREL_MAN_DATE "${changelogSignature}")

# Files a Debian package keeps compressed: gzip -9, without name or time,
# so that every build makes the same bytes.
find_program(GZIP gzip REQUIRED)
function(kestrel_gzip input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${GZIP} -9 -n -c ${input} > ${output}
    DEPENDS ${input}
    VERBATIM)
endfunction()

set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
kestrel_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page, under both names of the program.
set(KESTREL_DOC_FULL ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR})
set(KESTREL_HELP_FULL ${CPACK_PACKAGING_INSTALL_PREFIX}/${KESTREL_INSTALL_HELPDIR})
configure_file(packaging/Kestrelmoor.1.in ${CMAKE_BINARY_DIR}/packaging/Kestrelmoor.1 @ONLY)
set(manPage ${CMAKE_BINARY_DIR}/packaging/Kestrelmoor.1.gz)
kestrel_gzip(${CMAKE_BINARY_DIR}/packaging/Kestrelmoor.1 ${manPage})
file(CREATE_LINK Kestrelmoor.1.gz ${CMAKE_BINARY_DIR}/packaging/kestrelmoor.1.gz SYMBOLIC)
install(FILES ${manPage} ${CMAKE_BINARY_DIR}/packaging/kestrelmoor.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
add_custom_target(packagefiles ALL DEPENDS ${changelog} ${manPage})

# The help pages the desktop program's Help > Content opens: the folder
# help/ of the build tree, installed whole.
# GitHub-flavoured Markdown: the guide and the reference have tables.
find_program(CMARK_GFM cmark-gfm)
if(CMARK_GFM)
  set(helpPage ${CMAKE_BINARY_DIR}/help/Kestrelmoor.html)
  file(GLOB helpPictures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/pictures/*.png)
  add_custom_command(
    OUTPUT ${helpPage}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${CMARK_GFM} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DOUTPUT=${helpPage} -P ${PROJECT_SOURCE_DIR}/cmake/MakeHelp.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/user-guide.md ${PROJECT_SOURCE_DIR}/docs/session-file.md
            ${PROJECT_SOURCE_DIR}/cmake/MakeHelp.cmake ${helpPictures}
    COMMENT "Help page from the user guide, its pictures and the session-file reference")
  add_custom_target(helppage ALL DEPENDS ${helpPage})
  install(DIRECTORY ${CMAKE_BINARY_DIR}/help/ DESTINATION ${KESTREL_INSTALL_HELPDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrelmoor)
set(CPACK_PACKAGE_VENDOR "Kestrelmoor")
set(CPACK_PACKAGE_CONTACT "${KESTREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "load RDF files into SQLite tables")
# Lines of at most 80 characters, as a package's description wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrelmoor loads Turtle, N3, N-Triples, N-Quads, RDF/XML and JSON-LD files
into the tables of an SQLite database, one row per triple or one row per
subject. Its desktop program makes conversions with import wizards, browses
the database and runs SQL; with arguments it runs saved sessions unattended,
for scripts and scheduled jobs.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded as plugins, so not found by the library scan: scalable icons.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# sqlite3 makes the database and its tables; xdg-utils opens help pages,
# files and addresses from the desktop program; cron runs scheduled tasks.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "sqlite3, xdg-utils, cron")
if(KESTREL_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KESTREL_HOMEPAGE_URL}")
endif()
# A stripped program; no debug-symbols package.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE OFF)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
