# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later

# The manual page and what a Debian package documents: its copyright and its
# changelog, compressed as Debian wants them (gzip -9, no name or time stamp).
function(veltrane_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" gzip ${source} ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/veltrane.1.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
veltrane_gzip(${PROJECT_SOURCE_DIR}/man/veltrane.1 ${man_page})
veltrane_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog})
add_custom_target(veltrane_docs ALL DEPENDS ${man_page} ${changelog})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What the figures are: survey, reference, estimated within bounds or derived, and how well.
install(FILES docs/data.md docs/validation.svg DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME veltrane)

# The Debian package: stripped, its library dependencies declared by
# dpkg-shlibdeps. The project has no mail address of its own yet: the
# maintainer's address is in example.org, reserved for placeholders.
set(VELTRANE_MAINTAINER "Veltrane developers <veltrane@example.org>" CACHE STRING "Debian package maintainer")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrane)
set(CPACK_PACKAGE_VENDOR "Drummelow")
set(CPACK_PACKAGE_CONTACT "${VELTRANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1) # packaged apart from the source: changelog.Debian
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-urw-base35, qt6-wayland")
# CPack puts the summary first and indents these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Veltrane is a small desktop program for looking up, county by county, the
households of Illinois: how many there are of each race group, hours of
socializing, volunteering and civic obligations worked out for them, the
annual growth rates of those hours and their money value.

All figures are built into the program. The households are survey figures
of the American Community Survey 5-year data (US Census Bureau), survey
estimates rather than census counts: the total and the black households of
every county, and white and other-races households for 21 counties (about
72 % of the state's households, some as reference figures kept as given);
for the other counties the program estimates them within the bounds the
survey figures set. The hours, growth rates and money values are derived
from the households, not counted: fixed whole minutes per household for
American Time Use Survey activities, for a period the source does not
state, and 8.25 dollars an hour.")
include(CPack)
