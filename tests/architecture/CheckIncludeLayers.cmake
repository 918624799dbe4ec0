# Fails when a file includes a header of a library above its own. The list is
# the link order, lowest first; an include may name its own folder or one
# listed before it. Run as: cmake -DSOURCE_ROOT=<src> -P CheckIncludeLayers.cmake
set(layers
  core ephemeris timezone library services records objectmodel presets failure_reporting editors services_qt contracts controls
  dialogs studies/layouts studies/selection studies/viewmodels studies/lists
  studies/views shell/models shell/viewmodels shell/app shell/windows views/resources
  views/studyviews views/mainwindow app)

# The folder (layer) a path below src/ belongs to: the longest listed prefix.
function(layer_of path out)
  set(found "")
  foreach(layer IN LISTS layers)
    string(FIND "${path}" "${layer}/" at)
    string(LENGTH "${layer}" length)
    string(LENGTH "${found}" foundLength)
    if(at EQUAL 0 AND length GREATER foundLength)
      set(found "${layer}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_ROOT}" "${SOURCE_ROOT}/*.h" "${SOURCE_ROOT}/*.cpp")
set(violations "")
foreach(file IN LISTS files)
  layer_of("${file}" own)
  if(own STREQUAL "")
    list(APPEND violations "${file}: its folder is in no layer")
    continue()
  endif()
  list(FIND layers "${own}" ownRank)
  file(STRINGS "${SOURCE_ROOT}/${file}" includes REGEX "^#include \"[^\"]+/[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(header MATCHES "^\\.\\.")
      continue()
    endif()
    layer_of("${header}" target)
    if(target STREQUAL "")
      continue()
    endif()
    list(FIND layers "${target}" targetRank)
    if(targetRank GREATER ownRank)
      list(APPEND violations "${file} (${own}) includes ${header} (${target})")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes that run up the layers:\n  ${text}")
endif()
list(LENGTH files count)
message(STATUS "${count} files include only their own layer or lower ones")
