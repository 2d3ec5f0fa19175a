# The journal's file operations: one implementation per platform, in quiz/platform/.
if(WIN32)
  set(JOURNAL_FILE_SOURCE quiz/platform/journal_file_windows.cpp)
else()
  set(JOURNAL_FILE_SOURCE quiz/platform/journal_file_posix.cpp)
endif()
target_sources(quizcore PRIVATE ${CMAKE_SOURCE_DIR}/${JOURNAL_FILE_SOURCE})

# Their checks, without Qt, for the platform built for.
add_executable(journal_file_checks tests/journal_file_checks.cpp ${JOURNAL_FILE_SOURCE})
target_include_directories(journal_file_checks PRIVATE ${CMAKE_SOURCE_DIR})
add_test(NAME journal_file_checks COMMAND journal_file_checks)
