# The application reads its Swiss Ephemeris data files from an "Ephemerides"
# folder beside the executable. The 18 core files (six 600-year blocks each of
# planets, Moon and main asteroids, years 0 to 3600) come from Debian's
# swe-basic-data and swe-standard-data packages.
set(ULZO_EPHEMERIS_SOURCE_DIR "/usr/share/libswe/ephe" CACHE PATH
    "Folder that holds the Swiss Ephemeris .se1 data files")

set(ULZO_CORE_EPHEMERIS_FILES)
foreach(prefix sepl semo seas)
  foreach(block 00 06 12 18 24 30)
    list(APPEND ULZO_CORE_EPHEMERIS_FILES "${prefix}_${block}.se1")
  endforeach()
endforeach()

function(ulzo_stage_ephemerides destination)
  file(MAKE_DIRECTORY ${destination})
  set(missing)
  foreach(name IN LISTS ULZO_CORE_EPHEMERIS_FILES)
    set(source "${ULZO_EPHEMERIS_SOURCE_DIR}/${name}")
    if(EXISTS "${source}")
      file(COPY "${source}" DESTINATION "${destination}")
    else()
      list(APPEND missing ${name})
    endif()
  endforeach()
  if(missing)
    message(FATAL_ERROR "Swiss Ephemeris data files missing from ${ULZO_EPHEMERIS_SOURCE_DIR}: ${missing}. "
                        "Install swe-basic-data and swe-standard-data (scripts/setup does).")
  endif()
endfunction()
