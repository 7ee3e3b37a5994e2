#pragma once
// SortingLayer: the project's table of sorting layers, back to front. Each layer has a stable id
// (Default is 0) and a value (its place in the table) that decides draw order.

#include <optional>
#include <string>
#include <vector>

namespace platform {

class SortingLayer {
public:
    static constexpr int DefaultID = 0;
    static constexpr const char* DefaultName = "Default";

    // Replaces the table, back to front. "Default" keeps id 0 and goes first when the list lacks it.
    static void SetLayers(const std::vector<std::string>& backToFront);
    // Appends a layer in front of the others and returns its id (the existing id for a known name).
    static int Add(const std::string& name);

    static std::optional<int> Find(const std::string& name);
    // Unknown names give the Default layer's id.
    static int NameToID(const std::string& name);
    // Unknown ids give an empty name.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The layer's place in the table (0 is the back); unknown ids sort as Default.
    static int GetLayerValueFromID(int id);
    static std::vector<std::string> Names();

    static void Reset();
};

} // namespace platform
