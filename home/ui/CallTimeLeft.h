#pragma once
// CallTimeLeft: the time left of a call as its panel writes it: whole minutes and seconds, each with at
// least two digits, filled into the panel's string-table format.
//
// The minutes are the total minutes, so an hour or more still reads right (3600 s is "60:00"), and a
// time below zero reads as none left.

#include <string>

class CallTimeLeft {
public:
    struct Parts {
        int minutes = 0;
        int seconds = 0;
    };

    // `sec` truncated to whole seconds, clamped at 0.
    static Parts Split(float sec);
    // String `formatKey` of the string table filled with Split(sec).
    static std::string Text(int formatKey, float sec);
};
