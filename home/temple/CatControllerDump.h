#pragma once
// CatControllerDump: the "cat" section of the runner's state dump: the cat's place, scale and body picture.

class CatController;

class CatControllerDump {
public:
    static constexpr const char* Section = "cat";

    // Shows `cat` in every capture while it lives.
    static void Add(const CatController& cat);
    static void Remove();
};
