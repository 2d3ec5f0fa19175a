# The journal's file operations: one implementation per platform, in quiz/platform/.
if(WIN32)
  target_sources(quizcore PRIVATE ${CMAKE_SOURCE_DIR}/quiz/platform/journal_file_windows.cpp)
else()
  target_sources(quizcore PRIVATE ${CMAKE_SOURCE_DIR}/quiz/platform/journal_file_posix.cpp)
endif()

# Their checks, without Qt: natively here, and for Windows under wine where mingw-w64 is.
add_executable(journal_file_checks tests/journal_file_checks.cpp quiz/platform/journal_file_posix.cpp)
target_include_directories(journal_file_checks PRIVATE ${CMAKE_SOURCE_DIR})
add_test(NAME journal_file_checks COMMAND journal_file_checks)
