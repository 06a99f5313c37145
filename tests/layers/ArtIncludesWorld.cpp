// Compiled as part of the art: the pictures know nothing of the mine's objects.
#include "world/GridMap.h"
