#pragma once
// BelieverManager: the home scene's believers and their calls. The god's call runs on the class-wide
// time of GodsCallTime, which the application root loads and saves.

#include "core/shell/GodsCallTime.h"

class BelieverManager {
public:
    static constexpr const char* ClassName = "BelieverManager";
};
