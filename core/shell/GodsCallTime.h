#pragma once
// GodsCallTime: the seconds left of the god's call. The call counts in every scene, so its time is
// class-wide; the application root loads it once at start-up and saves it on a loss of focus, a pause
// and at quit, and the home scene's believer manager runs the call on it.

class GodsCallTime {
public:
    static constexpr const char* ClassName = "GodsCallTime";

    // Seconds left of the god's call; 0 when none runs.
    static inline float autoSuicideCountTime = 0;

    // Reads the god's call file (0 when the file or key is missing, or the file is damaged).
    static void LoadAutoSuicideCountTime();
    static void SaveAutoSuicideCountTime();
};
