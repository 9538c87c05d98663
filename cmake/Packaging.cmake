# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (tools/package-build does it all). It installs
# what `cmake --install` installs, with the copyright and changelog files that
# Debian asks for, and declares the libraries it links (dpkg-shlibdeps) and
# the programs it starts or needs.
include(GNUInstallDirs)
set(TARVELO_MAINTAINER "The Tarvelo developers <developers@tarvelo.example.net>")
# The changelog's date is the release's, not the build's.
execute_process(COMMAND date -u -R -d "${TARVELO_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE TARVELO_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

set(doc ${CMAKE_INSTALL_DATADIR}/doc/tarvelo)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/packaging/changelog > ${PROJECT_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog)
add_custom_target(package-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${doc})
# What lintian is told to leave, each with its reason; only the system's
# lintian reads it, so only a /usr install carries it.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME tarvelo)
endif()

set(CPACK_PACKAGE_NAME tarvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TARVELO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "currency converter for three currencies at once")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Tarvelo shows three amount fields side by side, each in a currency picked\n"
  "from a list. Typing into any field converts the amount at once into the\n"
  "other two. The rates come from the list shipped with the program, and from\n"
  "a fresh list that Update fetches from the update host, which is kept in\n"
  "the user's data folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARVELO_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Wayland plugin of Qt, the browser start (xdg-open), the currency names
# of tarvelo-feed and of the lists in the user's language, and sqlite3 for
# tarvelo-set-location. Qt's own catalogues translate its standard buttons,
# and Chinese, Japanese and Korean need a font that has their characters.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, xdg-utils, iso-codes, sqlite3")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libnotify-bin")
include(CPack)
