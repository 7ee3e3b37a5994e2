#include "tests/core/data/DataWorld.h"

#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "tests/core/shell/RecordingFirebase.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;

namespace data_tests {

std::string AssetsFolder() {
    return std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
}

void DataWorld::BootData(std::function<void()> setup) {
    HostOptions options;
    options.assetsFolder = AssetsFolder();
    options.setup = [setup = std::move(setup)] {
        SceneManager::Register("Data", [] {});
        if (setup) {
            setup();
        }
    };
    Boot(options);
    // The record sends its analytics events through the facade's sink.
    testing_support::RecordAnalytics();
}

void DataWorld::UseTables(const std::string& json) {
    Resources::Add("tables", std::make_shared<TextAsset>("tables", json));
}

void DataWorld::UseStringTable(const std::string& json) {
    Resources::Add("stringTable", std::make_shared<TextAsset>("stringTable", json));
}

void DataWorld::CreateStringTable() {
    Prefab prefab("StringTable", [](GameObject& root) {
        root.AddComponent<StringTable>().stringTableJson = Resources::Load<TextAsset>("stringTable");
    });
    Instantiate(prefab);
}

void DataWorld::CreateTables() {
    Prefab prefab("TableManager", [](GameObject& root) {
        auto& tables = root.AddComponent<TableManager>();
        tables.tableManagerJson = Resources::Load<TextAsset>("tables");
        tables.pimoTalkJson = Resources::Load<TextAsset>("pimoTalk");
    });
    Instantiate(prefab);
}

NewPlayerData& DataWorld::CreateRecord(const std::function<void(NewPlayerData&)>& configure) {
    Prefab prefab("NewPlayerData", [configure](GameObject& root) {
        auto& record = root.AddComponent<NewPlayerData>();
        if (configure) {
            configure(record);
        }
    });
    GameObject* object = Instantiate(prefab);
    return *object->GetComponent<NewPlayerData>();
}

NewPlayerData& DataWorld::CreateAll(const std::function<void(NewPlayerData&)>& configure) {
    CreateStringTable();
    CreateTables();
    return CreateRecord(configure);
}

void DataWorld::WriteSave(const std::string& path, const std::string& text) const {
    std::filesystem::path file = std::filesystem::path(DataFolder()) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string DataWorld::ReadSave(const std::string& path) const {
    std::ifstream in(std::filesystem::path(DataFolder()) / path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool DataWorld::SaveExists(const std::string& path) const {
    return std::filesystem::exists(std::filesystem::path(DataFolder()) / path);
}

int DataWorld::LogCount(const std::string& text) {
    int count = 0;
    for (const LogLine& line : Log::Lines()) {
        count += line.text == text ? 1 : 0;
    }
    return count;
}

} // namespace data_tests
