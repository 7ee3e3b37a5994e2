#pragma once
// IJsonReceiveHandler: anything that takes the produced JSON text.

#include <string> // the document

namespace Zentrok::ExcelToJson {

class IJsonReceiveHandler {
public:
    virtual ~IJsonReceiveHandler() = default;
    virtual void OnJsonDataReceived(const std::string& json) = 0;
};

} // namespace Zentrok::ExcelToJson
