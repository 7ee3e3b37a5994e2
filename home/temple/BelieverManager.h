#pragma once
// BelieverManager: the class-wide god's call time, which counts in every scene and is saved by the
// application root. The scene component (believers on the scene, the calls) grows around it.

class BelieverManager {
public:
    static constexpr const char* ClassName = "BelieverManager";

    // Seconds left of the god's call; 0 when none runs.
    static inline float autoSuicideCountTime = 0;

    // Reads the god's call file (0 when the file or key is missing, or the file is damaged).
    static void LoadAutoSuicideCountTime();
    static void SaveAutoSuicideCountTime();
};
