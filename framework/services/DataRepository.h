#pragma once
// DataRepository: the framework service behind IDataRepository. A scene switch (CleanUp) drops every
// entry not tagged NeverCleaned.
//
// A file holds one string, the object's indented JSON text, framed as
//   "ZDRS" | the text's length in bytes, 8 bytes little-endian | the text (UTF-8)
// so that a truncated or padded file is told apart from a whole one.

#include "framework/services/GameServiceBase.h"
#include "framework/services/IDataRepository.h"
#include "framework/services/IService.h"
#include "framework/services/PoolUnit.h"

#include <any>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace Zentrok::GameService {

class DataRepository final : public GameServiceBase, public IDataRepository, public ICleanable {
public:
    static constexpr const char* ClassName = "DataRepository";
    static constexpr const char* FileMagic = "ZDRS";

    ServiceKey ServiceId() const override { return ServiceKey::Of<IDataRepository>(); }

    void AddData(const std::string& index, std::any data, CacheTag cacheTag) override;
    void RemoveData(const std::string& index) override;
    bool HasData(const std::string& index) const override;

    void CleanUp() override;

    // The runner's "repository" section: every key with its tag's name.
    const char* DumpSection() const override { return "repository"; }
    nlohmann::ordered_json DumpState() const override;

protected:
    const std::any& StoredData(const std::string& index) const override;
    void WriteText(const std::string& text, const std::string& path) override;
    platform::OrderedJson ReadJsonFile(const std::string& path) override;

private:
    std::map<std::string, PoolUnit<std::any>> dataPool;
};

} // namespace Zentrok::GameService
