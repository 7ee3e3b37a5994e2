#pragma once
// DataWorld: a world with the game's assets and the start-up data objects (string table, tables,
// progress record) made from templates, as the engine's preload list makes them.

#include "core/data/NewPlayerData.h"
#include "tests/support/GameWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace data_tests {

class DataWorld : public testing_support::GameWorld {
protected:
    // Boots an empty scene on the game's assets folder; `setup` runs with the host's set-up.
    void BootData(std::function<void()> setup = {});

    // Replaces the tables document (call before CreateTables).
    static void UseTables(const std::string& json);
    static void UseStringTable(const std::string& json);

    static void CreateStringTable();
    static void CreateTables();
    // The record from a template that `configure` fills before the record wakes.
    static NewPlayerData& CreateRecord(const std::function<void(NewPlayerData&)>& configure = {});
    // String table, tables, then the record.
    static NewPlayerData& CreateAll(const std::function<void(NewPlayerData&)>& configure = {});

    // Save files by their path in the data folder, extension included.
    void WriteSave(const std::string& path, const std::string& text) const;
    std::string ReadSave(const std::string& path) const;
    bool SaveExists(const std::string& path) const;

    // Lines of the log equal to `text`.
    static int LogCount(const std::string& text);
};

// The game's own assets folder.
std::string AssetsFolder();

} // namespace data_tests
