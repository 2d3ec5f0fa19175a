# The journal's file operations: one implementation per platform, in quiz/platform/.
if(WIN32)
  set(JOURNAL_FILE_SOURCE quiz/platform/journal_file_windows.cpp)
else()
  set(JOURNAL_FILE_SOURCE quiz/platform/journal_file_posix.cpp)
endif()
target_sources(scribbix_quiz PRIVATE ${CMAKE_SOURCE_DIR}/${JOURNAL_FILE_SOURCE})

# Their checks, without Qt: for the platform built for, and for Windows under wine where
# mingw-w64 is (built and run by the result writer's script).
add_executable(journal_file_checks tests/journal_file_checks.cpp ${JOURNAL_FILE_SOURCE})
target_include_directories(journal_file_checks PRIVATE ${CMAKE_SOURCE_DIR})
add_test(NAME journal_file_checks COMMAND journal_file_checks)

if(NOT WIN32)
  add_test(NAME windows_journal_file
           COMMAND ${CMAKE_SOURCE_DIR}/tests/windows_file_writer.sh ${CMAKE_BINARY_DIR}/windows-journal ${CMAKE_SOURCE_DIR}
                   tests/journal_file_checks.cpp quiz/platform/journal_file_windows.cpp)
  set_tests_properties(windows_journal_file PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
