# Every SVG picture is also rendered at build time, at 1× and 2×, by the program's own
# renderer, and compiled in as ":/rendered/<window>/<name>@<ratio>x-<band>.png", a large
# picture in bands the picture threads decode side by side: start-up and clicks then only
# decode PNGs. The SVGs stay the sources; other pixel ratios render from them at run time.
# Each ratio is a resource of its own, and ":/rendered/sizes.txt" lists every picture's
# stored size, so that measuring them reads no picture.
add_executable(render_pictures ${CMAKE_SOURCE_DIR}/tools/render_pictures.cpp
               ${CMAKE_SOURCE_DIR}/kit/pictures.cpp ${CMAKE_SOURCE_DIR}/kit/picture_bands.cpp
               ${CMAKE_SOURCE_DIR}/kit/resident_memory.cpp)
target_include_directories(render_pictures PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(render_pictures PRIVATE Qt6::Gui Qt6::Svg)

file(GLOB_RECURSE SVG_PICTURES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets/pictures
     ${CMAKE_SOURCE_DIR}/assets/pictures/*.svg)
list(TRANSFORM SVG_PICTURES PREPEND ${CMAKE_SOURCE_DIR}/assets/pictures/ OUTPUT_VARIABLE SVG_PICTURE_PATHS)
set(RENDERED_DIR ${CMAKE_BINARY_DIR}/rendered)
set(RENDERED_RATIOS 1 2)  # as kit::kRenderedRatios
list(TRANSFORM RENDERED_RATIOS REPLACE "(.+)" "${RENDERED_DIR}/rendered@\\1x.qrc" OUTPUT_VARIABLE RENDERED_QRCS)
add_custom_command(
  OUTPUT ${RENDERED_QRCS} ${RENDERED_DIR}/sizes.txt
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:render_pictures> ${CMAKE_SOURCE_DIR}/assets/pictures ${RENDERED_DIR} ${SVG_PICTURES}
  DEPENDS render_pictures ${SVG_PICTURE_PATHS}
  COMMENT "Rendering the pictures at 1× and 2×")
# PNGs are compressed already.
set(RENDERED_SOURCES)
foreach(ratio ${RENDERED_RATIOS})
  add_custom_command(
    OUTPUT ${RENDERED_DIR}/rendered@${ratio}x.cpp
    COMMAND Qt6::rcc -name rendered_${ratio}x -no-compress -o ${RENDERED_DIR}/rendered@${ratio}x.cpp
            ${RENDERED_DIR}/rendered@${ratio}x.qrc
    DEPENDS ${RENDERED_DIR}/rendered@${ratio}x.qrc ${RENDERED_DIR}/sizes.txt)
  list(APPEND RENDERED_SOURCES ${RENDERED_DIR}/rendered@${ratio}x.cpp)
endforeach()
# Linked straight into every program that links the shell, as Qt links its own resources:
# in a static library nothing would pull the renderings in.
add_library(scribbix_rendered OBJECT ${RENDERED_SOURCES})
target_link_libraries(scribbix_rendered PRIVATE Qt6::Core)
target_link_libraries(scribbix_app INTERFACE scribbix_rendered $<TARGET_OBJECTS:scribbix_rendered>)
