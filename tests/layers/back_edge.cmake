# A screen's file list with a back-edge in it, checked as the screens' layer would be.
set(LAYER screens)
set(FILES tests/layers/back_edge.cpp)
set(ALLOWED kit/form.h)
