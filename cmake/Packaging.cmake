# What the application needs beside its executable, built with it and
# installed with it: the manual as HTML, the man page, the icon in the sizes
# a desktop asks for, the desktop entry, the workspace file's MIME type, the
# AppStream metadata and the core Swiss Ephemeris data files. `cpack -G DEB`
# in the build folder makes a Debian package of them.
include(GNUInstallDirs)
# Debian names a package's documentation folder after the package.
set(ULZO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/ulzo)

set(ULZO_APPSTREAM_ID "com.vantel.Ulzo")
set(ULZO_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

find_program(ULZO_CMARK cmark REQUIRED)
find_program(ULZO_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ULZO_GZIP gzip REQUIRED)

# The manual: one HTML page per Markdown page, in build/manual beside the
# executable, where Help > Documentation finds it in the build tree.
file(GLOB ULZO_MANUAL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/*.md)
set(ULZO_MANUAL_STYLE ${CMAKE_SOURCE_DIR}/docs/manual/manual.css)
set(ULZO_MANUAL_PAGES)
foreach(source IN LISTS ULZO_MANUAL_SOURCES)
  get_filename_component(page ${source} NAME_WE)
  set(output ${CMAKE_BINARY_DIR}/manual/${page}.html)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DCMARK=${ULZO_CMARK} -DINPUT=${source} -DOUTPUT=${output}
            -DSTYLE=${ULZO_MANUAL_STYLE} -P ${CMAKE_SOURCE_DIR}/cmake/RenderManualPage.cmake
    DEPENDS ${source} ${ULZO_MANUAL_STYLE} ${CMAKE_SOURCE_DIR}/cmake/RenderManualPage.cmake
    COMMENT "Rendering the manual's ${page} page" VERBATIM)
  list(APPEND ULZO_MANUAL_PAGES ${output})
endforeach()

# The man page, compressed as Debian installs them.
set(ULZO_MAN_PAGE ${CMAKE_BINARY_DIR}/ulzo.1.gz)
add_custom_command(OUTPUT ${ULZO_MAN_PAGE}
  COMMAND ${ULZO_GZIP} -9nc ${CMAKE_SOURCE_DIR}/docs/ulzo.1 > ${ULZO_MAN_PAGE}
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/ulzo.1
  COMMENT "Compressing the man page")

# The icon drawn at each size of the hicolor theme.
set(ULZO_ICON_SOURCE ${CMAKE_SOURCE_DIR}/assets/ulzo-icon.svg)
set(ULZO_ICON_SIZES 16 22 24 32 48 64 128 256)
set(ULZO_ICON_RENDERS)
foreach(size IN LISTS ULZO_ICON_SIZES)
  set(output ${CMAKE_BINARY_DIR}/icons/${size}x${size}/ulzo.png)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${ULZO_RSVG_CONVERT} -w ${size} -h ${size} -o ${output} ${ULZO_ICON_SOURCE}
    DEPENDS ${ULZO_ICON_SOURCE}
    COMMENT "Rendering the ${size} px icon" VERBATIM)
  list(APPEND ULZO_ICON_RENDERS ${output})
endforeach()

configure_file(${ULZO_PACKAGING_DIR}/${ULZO_APPSTREAM_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${ULZO_APPSTREAM_ID}.metainfo.xml @ONLY)

add_custom_target(ulzo_desktop_files ALL DEPENDS ${ULZO_MANUAL_PAGES} ${ULZO_MAN_PAGE} ${ULZO_ICON_RENDERS})

install(TARGETS ulzo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The lookup finds them from bin/ as ../share/ulzo/Ephemerides.
install(DIRECTORY ${CMAKE_BINARY_DIR}/Ephemerides DESTINATION ${CMAKE_INSTALL_DATADIR}/ulzo)
install(FILES ${ULZO_MANUAL_PAGES} ${ULZO_MANUAL_STYLE}
        DESTINATION ${ULZO_INSTALL_DOCDIR}/manual)
install(FILES ${ULZO_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ULZO_PACKAGING_DIR}/ulzo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ULZO_PACKAGING_DIR}/ulzo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ulzo.xml)
install(FILES ${CMAKE_BINARY_DIR}/${ULZO_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ULZO_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ulzo.svg)
foreach(size IN LISTS ULZO_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/ulzo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ULZO_PACKAGING_DIR}/copyright DESTINATION ${ULZO_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME ulzo)
set(CPACK_PACKAGE_VENDOR "Vantel")
set(CPACK_PACKAGE_CONTACT "Ulzo maintainers <ulzo@vantel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "generates ephemerides of the Sun, Moon and planets")
set(CPACK_PACKAGE_DESCRIPTION "Ulzo makes tables of the positions of the Sun, the Moon, the planets
and other bodies at a fixed time step over a date range, for geocentric,
topocentric and heliocentric studies, computed with the Swiss Ephemeris
library, and exports them as CSV, Markdown or tab-separated text.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ulzo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ulzo.vantel.invalid/")
# The libraries it links come from dpkg-shlibdeps; what it reads at run time
# without linking it is named here: the window's font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded at run time, not linked, so the library lookup cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-inter, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
