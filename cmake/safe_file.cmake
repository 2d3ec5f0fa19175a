# The checks that run the safe file writer (kit/safe_file.*, kit/platform/), the outbox, the
# drop box (kit/outbox.*, kit/drop_box.h) and the journal's file (kit/journal_file.h) without Qt: natively, and for Windows under
# wine where mingw-w64 is, built there from SOURCES and the check's own file.

function(scribbix_plain_check name)
  cmake_parse_arguments(C "" "WINDOWS_TEST" "SOURCES" ${ARGN})
  set(source tests/${name}.cpp)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE scribbix_kit)
  scribbix_warnings(${name})
  scribbix_check_includes(${name} FILES ${source} tests/plain_checks.h ON scribbix_kit)
  add_dependencies(${name} ${name}_includes)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
  if(NOT WIN32)
    add_test(NAME ${C_WINDOWS_TEST}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/windows_file_writer.sh ${CMAKE_BINARY_DIR}/${C_WINDOWS_TEST}
                     ${CMAKE_SOURCE_DIR} ${C_SOURCES} ${source})
    set_tests_properties(${C_WINDOWS_TEST} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  endif()
endfunction()

scribbix_plain_check(file_writer_checks WINDOWS_TEST windows_file_writer
  SOURCES kit/safe_file.cpp kit/windows1251.cpp kit/platform/safe_file_windows.cpp)
scribbix_plain_check(outbox_checks WINDOWS_TEST windows_outbox
  SOURCES kit/safe_file.cpp kit/outbox.cpp kit/platform/safe_file_windows.cpp)
scribbix_plain_check(journal_file_checks WINDOWS_TEST windows_journal_file
  SOURCES kit/safe_file.cpp kit/platform/safe_file_windows.cpp kit/platform/journal_file_windows.cpp)
