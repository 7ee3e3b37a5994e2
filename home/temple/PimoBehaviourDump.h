#pragma once
// PimoBehaviourDump: the "bunny" section of the runner's state dump: where the bunny stands and faces, whether it hits
// or dances, the hitting queue and its standing picture.

class PimoBehaviour;

class PimoBehaviourDump {
public:
    static constexpr const char* Section = "bunny";

    // Shows `pimo` in every capture while it lives.
    static void Add(const PimoBehaviour& pimo);
    static void Remove();
};
