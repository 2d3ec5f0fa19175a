# The windows read the X11 desktop's own state (whether it shows the desktop) through xcb.
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(KIT_XCB QUIET IMPORTED_TARGET xcb)
endif()
if(KIT_XCB_FOUND)
  target_link_libraries(scribbix_kit PRIVATE PkgConfig::KIT_XCB)
  target_compile_definitions(scribbix_kit PRIVATE KIT_HAS_XCB)
endif()
