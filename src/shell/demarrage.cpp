#include "shell/demarrage.h"

int Main() { return 0; }
