#pragma once
// IJsonReceiveHandler: anything that takes the produced JSON text.

#include <string>

namespace Zentrok::ExcelToJson {

class IJsonReceiveHandler {
public:
    virtual ~IJsonReceiveHandler() = default;
    virtual void OnJsonDataReceived(const std::string& json) = 0;
};

} // namespace Zentrok::ExcelToJson
