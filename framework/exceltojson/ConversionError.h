#pragma once
// Errors that end a conversion: ExcelReadError when the workbook cannot be read, ConversionError when its
// content does not fit the definitions. Both name the file and, where there is one, the sheet and cell.

#include "framework/exceltojson/WorkbookError.h"

#include "platform/core/Errors.h"

#include <string>

namespace Zentrok::ExcelToJson {

class ExcelReadError : public platform::DataError {
public:
    // "讀取 Excel 失敗，檔案不存在或者開啟中 : {path}\n{cause}", the makers' wording with our cause after it.
    ExcelReadError(const std::string& path, const WorkbookError& cause)
        : platform::DataError("讀取 Excel 失敗，檔案不存在或者開啟中 : " + path + "\n" + cause.what()),
          reason(cause.GetReason()) {}

    WorkbookError::Reason GetReason() const { return reason; }

private:
    WorkbookError::Reason reason;
};

class ConversionError : public platform::DataError {
public:
    using platform::DataError::DataError;
};

} // namespace Zentrok::ExcelToJson
