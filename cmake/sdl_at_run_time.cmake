# The audio backend loads SDL_mixer with dlopen when it opens the device, so the program is
# compiled against the mixer's headers but not linked with it: the first window waits for
# Qt's libraries only. The package names the mixer itself, since shlibdeps no longer sees it.
set(SCRIBBIX_RUN_TIME_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6)")
if(TARGET SDL2_mixer::SDL2_mixer)
  set(sdl_headers SDL2_mixer::SDL2_mixer SDL2::SDL2)
else()
  set(sdl_headers PkgConfig::SDL2MIXER)
endif()
foreach(target IN LISTS sdl_headers)
  target_include_directories(scribbix_kit SYSTEM PRIVATE $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(scribbix_kit PRIVATE $<TARGET_PROPERTY:${target},INTERFACE_COMPILE_DEFINITIONS>)
endforeach()
target_sources(scribbix_kit PRIVATE kit/sdl_library.cpp kit/sdl_library.h)
target_link_libraries(scribbix_kit PRIVATE ${CMAKE_DL_LIBS})
