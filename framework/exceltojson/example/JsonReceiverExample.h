#pragma once
// JsonReceiverExample: the makers' sample receiver of a converted document.

#include "framework/exceltojson/IJsonReceiveHandler.h"
#include "framework/exceltojson/example/Character.h"
#include "framework/exceltojson/example/SampleGroup.h"
#include "framework/exceltojson/example/Skill.h"

#include <string>
#include <vector>

namespace Zentrok::ExcelToJson::Example {

class JsonReceiverExample : public IJsonReceiveHandler {
public:
    // Logs "Completed:\n" followed by the text.
    void OnJsonDataReceived(const std::string& json) override;

    // Set up by the editor; the sample shows the shapes a document fills.
    std::vector<Character> characters;
    std::vector<Skill> skills;
    std::vector<SampleGroup> group;
};

} // namespace Zentrok::ExcelToJson::Example
