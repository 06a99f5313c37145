# Installing the game: the programs under PREFIX/bin, the assets under
# PREFIX/share/moltrax/assets (where an installed `moltrax` looks for them),
# and the desktop's launcher, icon and AppStream metainfo. CPack makes a
# Debian package of the same in build/<preset>/packages/:
#   cpack --config build/release/CPackConfig.cmake
include(GNUInstallDirs)

set(MOLTRAX_APP_ID "com.example.moltrax.Moltrax")

install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/moltrax/assets")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${MOLTRAX_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${CMAKE_SOURCE_DIR}/packaging/${MOLTRAX_APP_ID}.metainfo.xml"
  "${CMAKE_BINARY_DIR}/packaging/${MOLTRAX_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${CMAKE_BINARY_DIR}/packaging/${MOLTRAX_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The icon is drawn from the game's own art when the tools are built.
set(icon "${CMAKE_BINARY_DIR}/packaging/${MOLTRAX_APP_ID}.png")
add_custom_command(OUTPUT "${icon}" COMMAND art-sheet --icon "${icon}" DEPENDS art-sheet
  COMMENT "Drawing the game's icon")
add_custom_target(moltrax_icon ALL DEPENDS "${icon}")
install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME moltrax)
set(CPACK_PACKAGE_VENDOR "The Moltrax developers")
set(CPACK_PACKAGE_CONTACT "The Moltrax developers <support@moltrax.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/packages")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The text is drawn in DejaVu Sans, found among the system's fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
