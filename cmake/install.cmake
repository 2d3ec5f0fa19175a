# Installs the program as desktop software (the program, its sounds, its icon, its menu entry
# and its software-centre entry, laid out as the file-system standard puts them) and packs that
# layout as a .deb and an .rpm:
#   cmake --install BUILD --prefix /usr          or          cpack --config BUILD/CPackConfig.cmake
include(GNUInstallDirs)

set(SCRIBBIX_VERSION 1.0.0)
set(SCRIBBIX_APP_ID ru.scribbix.scribbixtest)
set(SCRIBBIX_WEBSITE "https://example.org/scribbix-test" CACHE STRING
    "Where the package is published; the software centre shows the screenshot from <website>/screenshots/question.png")
set(SCRIBBIX_ICON_SIZES 16 22 24 32 48 64 128 256)

set(packaging_dir ${CMAKE_CURRENT_LIST_DIR}/../packaging)
set(program_icon ${CMAKE_CURRENT_LIST_DIR}/../assets/pictures/common/icon.svg)
file(GLOB small_icons CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/../assets/pictures/common/icon[0-9]*.svg)

set_target_properties(scribbix-test PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS scribbix-test RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sounds: the program copies them into the pupil's working folder (app/working_folder.h).
foreach(s ${SOUND_FILES})
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/../assets/sounds/${s} DESTINATION ${CMAKE_INSTALL_DATADIR}/scribbix-test)
endforeach()

# What every package says of itself.
set(CPACK_PACKAGE_NAME scribbix-test)
set(CPACK_PACKAGE_VERSION ${SCRIBBIX_VERSION})
set(CPACK_PACKAGE_VENDOR "Scribbix test developers")
set(CPACK_PACKAGE_CONTACT "Scribbix test developers <scribbix-test@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "electronic test for primary-school pupils on the Scribbix drawing program")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A pupil watches a short animated opening with music, registers, answers\n"
    "ten questions drawn at random from twenty, hosted by the penguin Kwibo,\n"
    "and sees the result. Started from the desktop menu, the program runs in\n"
    "the folder \"Тест Scribbix\" in the user's documents, where it writes the\n"
    "result file for the teacher. All its texts are Russian.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${SCRIBBIX_WEBSITE})
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)

if(WIN32)
  # Qt's deployment copies the Qt libraries and plugins beside the program; the sounds lie in
  # share\scribbix-test as on Linux, where the program looks for them.
  qt_generate_deploy_app_script(TARGET scribbix-test OUTPUT_SCRIPT deploy_script NO_UNSUPPORTED_PLATFORM_ERROR)
  install(SCRIPT ${deploy_script})
  # The sound libraries, beside the program in the build folder too, where it is run from there.
  if(loaded_audio_libraries)
    list(TRANSFORM loaded_audio_libraries REPLACE "(.+)" "$<TARGET_FILE:\\1>" OUTPUT_VARIABLE loaded_audio_files)
    add_custom_command(TARGET scribbix-test POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${loaded_audio_files} $<TARGET_FILE_DIR:scribbix-test>)
    install(IMPORTED_RUNTIME_ARTIFACTS ${loaded_audio_libraries} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  set(CPACK_GENERATOR ZIP)
  include(CPack)
  return()
endif()

# The icon: the SVG itself, and the fixed sizes menus and panels use, rendered by Qt from it
# or, for the small sizes, from the drawings made for them (icon16.svg...).
add_executable(render_icon ${packaging_dir}/render_icon.cpp)
target_link_libraries(render_icon PRIVATE Qt6::Gui Qt6::Svg)
scribbix_warnings(render_icon)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_pngs)
foreach(size ${SCRIBBIX_ICON_SIZES})
  list(APPEND icon_pngs ${icon_dir}/${size}x${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND render_icon ${program_icon} ${icon_dir} ${SCRIBBIX_ICON_SIZES}
  DEPENDS render_icon ${program_icon} ${small_icons}
  COMMENT "Rendering the icon at ${SCRIBBIX_ICON_SIZES}")
add_custom_target(icon_pngs ALL DEPENDS ${icon_pngs})
install(FILES ${program_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME scribbix-test.svg)
foreach(size ${SCRIBBIX_ICON_SIZES})
  install(FILES ${icon_dir}/${size}x${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME scribbix-test.png)
endforeach()

# The menu entries (the test, and the teacher's journal) and the software centre's description.
configure_file(${packaging_dir}/${SCRIBBIX_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${SCRIBBIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${packaging_dir}/${SCRIBBIX_APP_ID}.desktop ${packaging_dir}/${SCRIBBIX_APP_ID}.teacher.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${SCRIBBIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The terms of use and the package's history, where Debian's tools look for them.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/scribbix-test)
# Both are compressed, as Debian's policy asks, the same bytes at every build.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(packed ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${packed}
    DEPENDS ${source})
  add_custom_target(gzip_${name} ALL DEPENDS ${packed})
  install(FILES ${packed} DESTINATION ${destination})
endfunction()
install_gzipped(${packaging_dir}/changelog ${doc_dir})
install_gzipped(${packaging_dir}/scribbix-test.6 ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging_dir}/copyright DESTINATION ${doc_dir})

# The packages. Depends: the libraries the program links (found by dpkg-shlibdeps), the font
# the captions are drawn in, Qt's own Russian texts (the edit boxes' menu, the boxes' buttons),
# and Qt's SVG image plugin, which draws the pictures on screens of pixel ratios not rendered
# at build time and which no link names.
set(CPACK_GENERATOR DEB)
find_program(RPMBUILD_PROGRAM rpmbuild)
if(RPMBUILD_PROGRAM)
  list(APPEND CPACK_GENERATOR RPM)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, qt6-translations-l10n, libqt6svg6, ${SCRIBBIX_RUN_TIME_DEPENDS}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE "LicenseRef-proprietary")
set(CPACK_RPM_PACKAGE_GROUP "Amusements/Teaching")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
# RPM distributions name the font, Qt and audio packages in their own ways; these are Fedora's.
# The audio libraries are loaded when the sound opens, so the automatic requirements cannot see them.
set(CPACK_RPM_PACKAGE_REQUIRES "sil-andika-fonts, qt6-qttranslations, qt6-qtsvg, ${SCRIBBIX_RUN_TIME_REQUIRES}")
set(CPACK_RPM_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none")
# The shared folders belong to the system and the icon theme, not to this package.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/icons /usr/share/icons/hicolor
    /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps
    /usr/share/man /usr/share/man/man6 /usr/share/doc)
foreach(size ${SCRIBBIX_ICON_SIZES})
  list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
       /usr/share/icons/hicolor/${size}x${size} /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
include(CPack)
