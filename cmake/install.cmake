# What `cmake --install` puts under the prefix: the program, its entry in the
# desktop's menus and its icon in the hicolor theme, where the menus look.

include(GNUInstallDirs)
install(TARGETS morvax-navod RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The window icon's two images as PNG files, made from the icon file itself.
set(guide_icon_file ${PROJECT_SOURCE_DIR}/assets/window.ico)
set(guide_icon_pngs "")
foreach(size IN ITEMS 16 32)
  set(dir ${PROJECT_BINARY_DIR}/icons/${size}x${size})
  set(png ${dir}/morvax-navod.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND icon-png ${guide_icon_file} ${size} ${png}
    DEPENDS icon-png ${guide_icon_file}
    COMMENT "Icon ${size} x ${size}"
    VERBATIM)
  list(APPEND guide_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(guide_icons ALL DEPENDS ${guide_icon_pngs})

# The desktop entry names the program by its installed path, which is known
# only once the prefix is, at install time.
install(CODE "set(GUIDE_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/assets/desktop/morvax-navod.desktop.in\")
set(GUIDE_DESKTOP_STAGING \"${PROJECT_BINARY_DIR}/desktop\")
set(GUIDE_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(GUIDE_INSTALL_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_desktop_entry.cmake)
