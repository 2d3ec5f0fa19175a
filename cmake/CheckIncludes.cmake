# Run by Layers.cmake: every quoted include with a folder in it that names a file of this
# project must be one of the headers this layer may reach.
#   cmake -DROOT=<source root> -DLIST=<file setting LAYER, FILES, ALLOWED> [-DSTAMP=<file>] -P CheckIncludes.cmake
cmake_policy(SET CMP0057 NEW)  # IN_LIST
include(${LIST})
set(faults "")
foreach(f ${FILES})
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(header MATCHES "/" AND EXISTS ${ROOT}/${header} AND NOT header IN_LIST ALLOWED)
      string(APPEND faults "\n  ${f} includes ${header}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${LAYER} reaches above its layer:${faults}\n"
                      "A layer may include only its own headers and those of the layers below it.")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
