#pragma once
// Analytics: the run's one analytics sink. The facade installs the game's sink when it is created; the
// progress record and the advert routines send through it. Events sent while none is installed are
// dropped.

#include <memory>

class IFirebase;

class Analytics {
public:
    static IFirebase& Sink();
    // Replaces the sink (the facade's own, a test's recorder); Analytics owns what it holds.
    static void Install(std::unique_ptr<IFirebase> sink);
    static bool IsInstalled();
};
