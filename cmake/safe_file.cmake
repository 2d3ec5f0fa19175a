# The checks that run the safe file writer (kit/safe_file.*, kit/platform/) and the outbox
# (kit/outbox.*) without Qt:
# natively, and for Windows under wine where mingw-w64 is.

set(FILE_WRITER_CHECKS tests/file_writer_checks.cpp)
add_executable(file_writer_checks ${FILE_WRITER_CHECKS})
target_link_libraries(file_writer_checks PRIVATE scribbix_kit)
scribbix_warnings(file_writer_checks)
scribbix_check_includes(file_writer_checks FILES ${FILE_WRITER_CHECKS} ON scribbix_kit)
add_dependencies(file_writer_checks file_writer_checks_includes)
add_test(NAME file_writer_checks COMMAND file_writer_checks)
set_tests_properties(file_writer_checks PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")

set(OUTBOX_CHECKS tests/outbox_checks.cpp)
add_executable(outbox_checks ${OUTBOX_CHECKS})
target_link_libraries(outbox_checks PRIVATE scribbix_kit)
scribbix_warnings(outbox_checks)
scribbix_check_includes(outbox_checks FILES ${OUTBOX_CHECKS} ON scribbix_kit)
add_dependencies(outbox_checks outbox_checks_includes)
add_test(NAME outbox_checks COMMAND outbox_checks)
set_tests_properties(outbox_checks PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")

if(NOT WIN32)
  add_test(NAME windows_outbox
           COMMAND ${CMAKE_SOURCE_DIR}/tests/windows_file_writer.sh ${CMAKE_BINARY_DIR}/windows-outbox ${CMAKE_SOURCE_DIR}
                   kit/safe_file.cpp kit/outbox.cpp kit/platform/safe_file_windows.cpp ${OUTBOX_CHECKS})
  set_tests_properties(windows_outbox PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
  add_test(NAME windows_file_writer
           COMMAND ${CMAKE_SOURCE_DIR}/tests/windows_file_writer.sh ${CMAKE_BINARY_DIR}/windows ${CMAKE_SOURCE_DIR}
                   kit/safe_file.cpp kit/windows1251.cpp kit/platform/safe_file_windows.cpp ${FILE_WRITER_CHECKS})
  set_tests_properties(windows_file_writer PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
