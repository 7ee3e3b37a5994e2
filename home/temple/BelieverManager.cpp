#include "home/temple/BelieverManager.h"
