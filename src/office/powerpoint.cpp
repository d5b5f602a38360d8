#include "office/powerpoint.h"
