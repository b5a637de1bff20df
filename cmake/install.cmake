# What `cmake --install` puts under the prefix: the program, its manual page,
# its entry in the desktop's menus with its AppStream description, its icon
# in the hicolor theme, and the licences and notice that go with it.

include(GNUInstallDirs)
install(TARGETS morvax-navod RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon as PNG files, made from the icon files: 16 and 32 pixels are the
# window icon's own two images, the larger sizes the same disc drawn for the
# icon theme.
set(guide_icon_pngs "")
foreach(size IN ITEMS 16 32 48 64 128 256)
  if(size LESS_EQUAL 32)
    set(icon_file ${PROJECT_SOURCE_DIR}/assets/window.ico)
  else()
    set(icon_file ${PROJECT_SOURCE_DIR}/assets/desktop/morvax-navod.ico)
  endif()
  set(dir ${PROJECT_BINARY_DIR}/icons/${size}x${size})
  set(png ${dir}/morvax-navod.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND icon-png ${icon_file} ${size} ${png}
    DEPENDS icon-png ${icon_file}
    COMMENT "Icon ${size} x ${size}"
    VERBATIM)
  list(APPEND guide_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(guide_icons ALL DEPENDS ${guide_icon_pngs})

install(FILES ${PROJECT_SOURCE_DIR}/doc/morvax-navod.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/org.example.morvax_navod.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/LICENSE.LGPL-2.1
  ${PROJECT_SOURCE_DIR}/NOTICE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvax-navod)

# The desktop entry names the program by its installed path, which is known
# only once the prefix is, at install time.
install(CODE "set(GUIDE_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/assets/desktop/morvax-navod.desktop.in\")
set(GUIDE_DESKTOP_STAGING \"${PROJECT_BINARY_DIR}/desktop\")
set(GUIDE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(GUIDE_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake)
