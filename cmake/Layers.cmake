# One-way layers: kit → context → screens → app → testing. A file may include only the
# headers of its own target and of the layers named below it; the check runs before the
# target is compiled, so a back-edge fails the build with the file and the header named.
#
#   scribbix_layer(<target> [ON <lower layer targets>...])
#       registers the target's headers and checks its sources.
#   scribbix_check_includes(<name> FILES <files>... ON <layer targets>...)
#       checks files that belong to no layer target (tests, tools, benchmarks).

set(SCRIBBIX_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# Project-relative paths of a target's or a folder's files.
function(_scribbix_relative out base)
  set(result "")
  foreach(f ${ARGN})
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${base})
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    list(APPEND result ${rel})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(_scribbix_add_check name files allowed)
  set(list_file ${PROJECT_BINARY_DIR}/layers/${name}.cmake)
  file(WRITE ${list_file} "set(LAYER ${name})\nset(FILES ${files})\nset(ALLOWED ${allowed})\n")
  set(absolute "")
  foreach(f ${files})
    list(APPEND absolute ${PROJECT_SOURCE_DIR}/${f})
  endforeach()
  set(stamp ${PROJECT_BINARY_DIR}/layers/${name}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DLIST=${list_file} -DSTAMP=${stamp}
            -P ${SCRIBBIX_CHECK_SCRIPT}
    DEPENDS ${absolute} ${list_file} ${SCRIBBIX_CHECK_SCRIPT}
    COMMENT "Checking the includes of ${name}" VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
endfunction()

function(_scribbix_allowed out)
  set(allowed "")
  foreach(lower ${ARGN})
    get_property(h GLOBAL PROPERTY SCRIBBIX_REACHES_${lower})
    if(NOT h)
      message(FATAL_ERROR "${lower} is not a layer (declare it with scribbix_layer first)")
    endif()
    list(APPEND allowed ${h})
  endforeach()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

function(scribbix_layer target)
  cmake_parse_arguments(L "" "" "ON" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  _scribbix_relative(files ${dir} ${sources})
  list(FILTER files EXCLUDE REGEX "^\\.\\.|:")  # generated files live outside the source tree
  set(own ${files})
  list(FILTER own INCLUDE REGEX "\\.h$")
  _scribbix_allowed(below ${L_ON})
  set(reaches ${own} ${below})
  list(REMOVE_DUPLICATES reaches)
  set_property(GLOBAL PROPERTY SCRIBBIX_REACHES_${target} ${reaches})
  _scribbix_add_check(${target} "${files}" "${reaches}")
  add_dependencies(${target} ${target}_includes)
endfunction()

function(scribbix_check_includes name)
  cmake_parse_arguments(L "" "" "FILES;ON" ${ARGN})
  _scribbix_relative(files ${CMAKE_CURRENT_SOURCE_DIR} ${L_FILES})
  _scribbix_allowed(allowed ${L_ON})
  list(APPEND allowed ${files})
  _scribbix_add_check(${name} "${files}" "${allowed}")
endfunction()
