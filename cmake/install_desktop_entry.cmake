# Runs at install time: writes the desktop entry with the program's path
# under the prefix being installed to.

if(IS_ABSOLUTE "${GUIDE_INSTALL_BINDIR}")
  set(program "${GUIDE_INSTALL_BINDIR}/morvax-navod")
else()
  set(program "${CMAKE_INSTALL_PREFIX}/${GUIDE_INSTALL_BINDIR}/morvax-navod")
endif()

# An Exec value is a command line: a path with characters other than these
# goes in double quotes, with ", `, $ and \ escaped; the entry's own string
# escaping then doubles every backslash. A % is always doubled.
if(program MATCHES "^[A-Za-z0-9/._+-]*$")
  set(GUIDE_EXEC "${program}")
else()
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\\\\\1" quoted "${program}")
  string(REPLACE "%" "%%" quoted "${quoted}")
  set(GUIDE_EXEC "\"${quoted}\"")
endif()

configure_file("${GUIDE_DESKTOP_TEMPLATE}" "${GUIDE_DESKTOP_STAGING}/morvax-navod.desktop" @ONLY)
file(INSTALL "${GUIDE_DESKTOP_STAGING}/morvax-navod.desktop"
  DESTINATION "${CMAKE_INSTALL_PREFIX}/${GUIDE_INSTALL_DATADIR}/applications")
