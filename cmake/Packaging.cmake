# Installs the program as a desktop application (program, menu entry, icon,
# AppStream metadata in the standard places under the prefix) and describes
# the Debian package that `cpack -G DEB` builds from that installation.
include(GNUInstallDirs)

set(RDZ_APP_ID example.orvane.RoDezizovizIzuvaded)
set(RDZ_ICON_SIZES 16 22 24 32 48 64 128 256)
set(RDZ_DESKTOP_FILE ${PROJECT_SOURCE_DIR}/data/${RDZ_APP_ID}.desktop)
set(RDZ_METAINFO_FILE ${PROJECT_BINARY_DIR}/data/${RDZ_APP_ID}.metainfo.xml)

configure_file(${PROJECT_SOURCE_DIR}/data/${RDZ_APP_ID}.metainfo.xml.in ${RDZ_METAINFO_FILE} @ONLY)

install(TARGETS rodezizoviz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${RDZ_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RDZ_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon goes into the hicolor theme under the application id, the name the
# desktop entry asks for: the drawing itself plus the rendering for each size.
set(rdz_icon_dir ${PROJECT_SOURCE_DIR}/data/icons)
set(rdz_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${rdz_icon_dir}/rodezizoviz.svg DESTINATION ${rdz_hicolor}/scalable/apps RENAME ${RDZ_APP_ID}.svg)
foreach(size IN LISTS RDZ_ICON_SIZES)
  install(FILES ${rdz_icon_dir}/rodezizoviz-${size}.png
          DESTINATION ${rdz_hicolor}/${size}x${size}/apps RENAME ${RDZ_APP_ID}.png)
endforeach()

# Debian package. The runtime dependencies come from dpkg-shlibdeps, which reads
# the libraries the installed program links; the maker's host gives the addresses.
string(REGEX REPLACE "^www\\." "" rdz_mail_domain "${RDZ_SITE_HOST}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rodezizoviz)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Orvane <software@${rdz_mail_domain}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personality test on the Rizuvizur typology")
set(CPACK_PACKAGE_DESCRIPTION
    "RO Dezizoviz Izuvaded is a single-user desktop personality test. You
answer 54 questions, one at a time and in a fresh random order, with Yes, No
or May Be. The program scores them into nine type tallies and shows your
dominant type, its wing, a bar chart, the type descriptions and every answer.
The result can be saved as an RTF document and printed.

The program works offline: links open the maker's pages in your web browser,
and only when you click them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${RDZ_SITE_HOST}/qz-free-rizuvizur-software/ssd.php?page=home-page")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
