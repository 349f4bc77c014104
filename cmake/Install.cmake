# A standard prefix: the program in bin, its data in share/tessamark (where it looks when nothing
# lies beside it), the desktop entry, the icon in every drawn size, the AppStream description and
# the manual page. `cpack -G DEB` makes the Debian package of the same tree.
include(GNUInstallDirs)

install(TARGETS tessamark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tessamark)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tessamark.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/org.orvane.Tessamark.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tessamark.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/tessamark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/hicolor/${size}x${size}/apps/tessamark.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_PACKAGE_NAME tessamark)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the source of web pages with a live preview")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tessamark opens HTML, CSS, JavaScript, PHP and text files in tabs of a highlighting editor\n"
    "and shows the current page rendered above its source. Page skeletons, tables, lists, links\n"
    "and pictures are built in dialogs; Tidy checks and cleans the markup.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvane <tessamark@orvane.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://orvane.invalid/tessamark")
# The libraries the binaries link come from dpkg-shlibdeps; these are what they load or start at
# run time: the page engine's process, the picture formats, Tidy, the spelling dictionaries and
# the icons of the tool buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6webenginecore6-bin, qt6-image-formats-plugins, tidy, hunspell-ru, hunspell-en-us, adwaita-icon-theme")
# Russian standard dialogs, the desktop folder's name, the sound back end of the body builder.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, xdg-user-dirs, xdg-utils, gstreamer1.0-plugins-good, fonts-dejavu-core")
include(CPack)
