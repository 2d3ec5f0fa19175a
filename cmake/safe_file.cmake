# The safe file writer's platform implementation (kit/platform/), one per platform.
if(WIN32)
  target_sources(quizcore PRIVATE ${CMAKE_SOURCE_DIR}/kit/platform/safe_file_windows.cpp)
else()
  target_sources(quizcore PRIVATE ${CMAKE_SOURCE_DIR}/kit/platform/safe_file_posix.cpp)
endif()
