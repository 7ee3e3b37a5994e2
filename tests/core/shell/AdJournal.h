#pragma once
// AdJournal: what the simulated advert network was asked and answered, counted per placement.

#include "platform/sdk/AdNetwork.h"

#include <string>

namespace ad_tests {

// Entries of this kind ("load", "show", "closed", ...) for the placement.
inline int Calls(const std::string& what, const std::string& placement) {
    int n = 0;
    for (const auto& c : platform::AdNetwork::Journal()) {
        n += c.what == what && c.placement == placement ? 1 : 0;
    }
    return n;
}

// The frame of the last such entry; -1 when there is none.
inline long LastFrame(const std::string& what, const std::string& placement) {
    long frame = -1;
    for (const auto& c : platform::AdNetwork::Journal()) {
        frame = c.what == what && c.placement == placement ? c.frame : frame;
    }
    return frame;
}

} // namespace ad_tests
