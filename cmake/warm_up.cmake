# The start-up warm-up reads the font configuration with fontconfig and opens the session bus
# with Qt D-Bus, where the platform has them; elsewhere it does nothing.
find_package(Fontconfig QUIET)
if(Fontconfig_FOUND)
  target_link_libraries(scribbix_kit PUBLIC Fontconfig::Fontconfig)
  target_compile_definitions(scribbix_kit PRIVATE KIT_HAS_FONTCONFIG)
endif()
find_package(Qt6 QUIET COMPONENTS DBus)
if(TARGET Qt6::DBus)
  target_link_libraries(scribbix_kit PUBLIC Qt6::DBus)
  target_compile_definitions(scribbix_kit PRIVATE KIT_HAS_DBUS)
endif()
