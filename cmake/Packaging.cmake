# The Debian package: cpack -G DEB in a Release build configured with the `package` preset.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME labyrinth)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Labyrinth authors <labyrinth@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random mazes solved with Lee's wave algorithm")
set(CPACK_PACKAGE_DESCRIPTION
    "Labyrinth draws a random maze on a 50 x 50 grid, places a start and a finish
mark at random, and finds and draws a shortest path between them with Lee's
wave algorithm. Its window speaks German.
.
The command-line companion labyrinth-cli runs the same operations with seeds
of your choice, prints the maze as text, JSON or an SVG picture, and gathers
statistics over many mazes.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education) # it demonstrates an algorithm; nothing to play
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from dpkg-shlibdeps; Qt's platform plugins are loaded at run time, so they
# are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
