# The program's texts are written in Russian, the source language. Each other language is
# one file, translations/scribbix_<lang>.ts, kept up to date from the sources by
# `cmake --build <dir> --target update_translations` and translated with Qt Linguist; the
# build compiles every one into ":/i18n/scribbix_<lang>.qm". SCRIBBIX_LANGUAGE picks the
# language the program speaks: "auto" follows the desktop's language at run time (Russian
# where there is no translation for it), "ru" or a <lang> fixes it. The test's own texts
# come in its test file and stay in its language.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(SCRIBBIX_LANGUAGE auto CACHE STRING "The language of the program: auto (the desktop's), ru, or <lang> of a translations/scribbix_<lang>.ts")
set(SCRIBBIX_TS_FILES translations/scribbix_en.ts)

set(translated_sources "")
foreach(layer scribbix_kit scribbix_context scribbix_intro scribbix_quiz scribbix_anim scribbix_app)
  get_target_property(sources ${layer} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.(cpp|h)$")
  list(APPEND translated_sources ${sources})
endforeach()

qt_add_translations(scribbix_app
  TS_FILES ${SCRIBBIX_TS_FILES}
  SOURCES ${translated_sources}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -source-language ru -no-obsolete -locations none)
target_compile_definitions(scribbix_app PRIVATE SCRIBBIX_LANGUAGE="${SCRIBBIX_LANGUAGE}")
