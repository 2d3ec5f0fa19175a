// A screen that reaches up into the shell: the layer check must refuse it.
#include "kit/form.h"
#include "app/main_window.h"
