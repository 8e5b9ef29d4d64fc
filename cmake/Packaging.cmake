# SPDX-FileCopyrightText: 2026 The Reckora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (make package, or cpack in a build folder): built from a
# stripped Release build, its dependencies found by dpkg-shlibdeps.
include(GNUInstallDirs)

set(RECKORA_PACKAGE_MAINTAINER "The Reckora developers <reckora@users.noreply.github.com>" CACHE STRING
  "Maintainer field of the Debian package")
set(RECKORA_PACKAGE_RELEASE 1 CACHE STRING "Debian revision of the package")
set(RECKORA_PACKAGE_SOURCE "https://github.com/reckora/reckora" CACHE STRING "The project's home, where the sources come from")

# Debian's documentation files: the changelog (compressed) and the copyright.
execute_process(COMMAND date -u -R -d ${RECKORA_RELEASE_DATE}
  OUTPUT_VARIABLE RECKORA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(doc_dir ${PROJECT_BINARY_DIR}/package-doc)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in ${doc_dir}/changelog.Debian @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/copyright.in ${doc_dir}/copyright @ONLY)
add_custom_command(OUTPUT ${doc_dir}/changelog.Debian.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${doc_dir}/changelog.Debian > ${doc_dir}/changelog.Debian.gz
  DEPENDS ${doc_dir}/changelog.Debian
  VERBATIM)
add_custom_target(reckora_package_doc ALL DEPENDS ${doc_dir}/changelog.Debian.gz)
install(FILES ${doc_dir}/changelog.Debian.gz ${doc_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/reckora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reckora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${RECKORA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${RECKORA_PACKAGE_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RECKORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RECKORA_PACKAGE_SOURCE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its SVG image plugin (the window icon, in libqt6svg6) and the translations of its own
# texts at run time, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "numbers puzzle against a computer player")
# CPack puts the summary first and indents these lines; an empty line becomes " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Six numbers and a target from 101 to 999 are drawn. You have 60 seconds to
type an arithmetic expression over the numbers that comes as close to the
target as you can, racing a computer player that searches with a genetic
algorithm over expression trees.

The package holds the game (reckora) and its terminal tool (reckora-cli).")
include(CPack)
