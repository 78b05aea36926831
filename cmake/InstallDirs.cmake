# Where an installation puts the program's files, set before the targets
# are made because the program finds its own files (the help pages)
# relative to its executable: KESTREL_DATA_FROM_BIN is the path from the
# folder of the executable to the program's data folder, the same under
# any prefix.
# The documentation lives in the package's folder (kestrelmoor), also in
# a tree configured before, which holds the project's name there.
if(NOT CMAKE_INSTALL_DOCDIR OR CMAKE_INSTALL_DOCDIR STREQUAL "share/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR "share/doc/kestrelmoor" CACHE PATH
      "Documentation (README, session-file reference, copyright, changelog)" FORCE)
endif()
include(GNUInstallDirs)

set(KESTREL_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/kestrelmoor")
# The help pages: the folder help/ of the build tree, as it is.
set(KESTREL_INSTALL_HELPDIR "${KESTREL_INSTALL_DATADIR}/help")
file(RELATIVE_PATH KESTREL_DATA_FROM_BIN "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${KESTREL_INSTALL_DATADIR}")
