# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks where each file lands.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/veltrane share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/scalable/apps/${APP_ID}.svg share/icons/hicolor/64x64/apps/${APP_ID}.png
    share/man/man1/veltrane.1.gz share/doc/veltrane/copyright share/doc/veltrane/changelog.Debian.gz
    share/doc/veltrane/data.md share/doc/veltrane/validation.svg)
  if(NOT EXISTS ${prefix}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
message(STATUS "installed into ${prefix}")
file(REMOVE_RECURSE ${prefix})
