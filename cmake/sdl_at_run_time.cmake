# The audio backend loads SDL and libmpg123 with dlopen when it opens the device, so the program
# is compiled against their headers but not linked with them: the first window waits for Qt's
# libraries only. The packages name both, since shlibdeps and the RPM requirements no longer see them.
# Their own CMake packages where they are installed (vcpkg), pkg-config otherwise (Debian).
find_package(SDL2 CONFIG QUIET)
find_package(mpg123 CONFIG QUIET)
if(TARGET SDL2::SDL2 AND TARGET MPG123::libmpg123)
  set(audio_libraries SDL2::SDL2 MPG123::libmpg123)
  if(WIN32)
    # The backend loads the very DLLs these packages hold: vcpkg's libmpg123 DLL has been named
    # three ways from one version to the next, and a debug build's end in "d". Loaded, not
    # linked, they are copied beside the program by install.cmake, as no deployment sees them.
    target_compile_definitions(scribbix_kit PUBLIC
        "SCRIBBIX_SDL_FILE=\"$<TARGET_FILE_NAME:SDL2::SDL2>\""
        "SCRIBBIX_MPG123_FILE=\"$<TARGET_FILE_NAME:MPG123::libmpg123>\"")
    set(loaded_audio_libraries ${audio_libraries})
  endif()
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(AUDIO REQUIRED IMPORTED_TARGET sdl2>=2.24 libmpg123)
  set(audio_libraries PkgConfig::AUDIO)
endif()
# For the tests that drive SDL themselves.
add_library(scribbix_sdl INTERFACE)
target_link_libraries(scribbix_sdl INTERFACE ${audio_libraries})

set(SCRIBBIX_RUN_TIME_DEPENDS "libsdl2-2.0-0 (>= 2.24), libmpg123-0 (>= 1.25) | libmpg123-0t64")
set(SCRIBBIX_RUN_TIME_REQUIRES "SDL2, mpg123-libs")
foreach(target IN LISTS audio_libraries)
  target_include_directories(scribbix_kit SYSTEM PRIVATE $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(scribbix_kit PRIVATE $<TARGET_PROPERTY:${target},INTERFACE_COMPILE_DEFINITIONS>)
endforeach()
target_sources(scribbix_kit PRIVATE kit/sdl_library.cpp kit/sdl_library.h kit/sound_files.cpp kit/sound_files.h)
target_link_libraries(scribbix_kit PRIVATE ${CMAKE_DL_LIBS})
