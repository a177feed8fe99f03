# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# Installs the program as a desktop application (program, menu entry, icon,
# AppStream metadata and manual page in the standard places under the prefix).
# The Debian package in debian/ is made from this installation.
include(GNUInstallDirs)

set(RDZ_APP_ID example.orvane.RoDezizovizIzuvaded)
set(RDZ_ICON_SIZES 16 22 24 32 48 64 128 256)
set(RDZ_DESKTOP_FILE ${PROJECT_SOURCE_DIR}/data/${RDZ_APP_ID}.desktop)
set(RDZ_METAINFO_FILE ${PROJECT_BINARY_DIR}/data/${RDZ_APP_ID}.metainfo.xml)

configure_file(${PROJECT_SOURCE_DIR}/data/${RDZ_APP_ID}.metainfo.xml.in ${RDZ_METAINFO_FILE} @ONLY)

install(TARGETS rodezizoviz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${RDZ_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RDZ_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/docs/rodezizoviz.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The icon goes into the hicolor theme under the application id, the name the
# desktop entry asks for: the drawing itself plus the rendering for each size.
set(rdz_icon_dir ${PROJECT_SOURCE_DIR}/data/icons)
set(rdz_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${rdz_icon_dir}/rodezizoviz.svg DESTINATION ${rdz_hicolor}/scalable/apps RENAME ${RDZ_APP_ID}.svg)
foreach(size IN LISTS RDZ_ICON_SIZES)
  install(FILES ${rdz_icon_dir}/rodezizoviz-${size}.png
          DESTINATION ${rdz_hicolor}/${size}x${size}/apps RENAME ${RDZ_APP_ID}.png)
endforeach()
