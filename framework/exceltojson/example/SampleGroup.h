#pragma once
// SampleGroup: the samples of one keyed sheet: its name as the key, its rows as the entity.

#include "framework/exceltojson/example/Sample.h"
#include "framework/util/EntityPairBase.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Zentrok::ExcelToJson::Example {

class SampleGroup : public EntityPairBase<std::string, std::vector<Sample>> {
public:
    using EntityPairBase::EntityPairBase;
};

void from_json(const nlohmann::ordered_json& json, SampleGroup& group);

} // namespace Zentrok::ExcelToJson::Example
