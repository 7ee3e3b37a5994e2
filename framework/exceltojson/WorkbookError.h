#pragma once
// WorkbookError: why a workbook could not be read. Every message names the file.

#include "platform/core/Errors.h"

#include <string>

namespace Zentrok::ExcelToJson {

class WorkbookError : public platform::DataError {
public:
    enum class Reason {
        MissingFile,     // no file at the path
        CannotOpen,      // the file is there but cannot be opened or read
        NotAWorkbook,    // the file is not a workbook of the format its name says
        Unsupported,     // a workbook, but one this reader cannot read (encrypted, older than BIFF8)
        Damaged,         // the workbook's structure is broken
        TooLarge,        // a part inflates past the read limits
        UnreadableSheet, // one sheet's data is broken
    };

    WorkbookError(Reason why, const std::string& message) : platform::DataError(message), reason(why) {}

    Reason GetReason() const { return reason; }

private:
    Reason reason;
};

} // namespace Zentrok::ExcelToJson
