#include "framework/exceltojson/ZipArchive.h"

#include "framework/exceltojson/WorkbookError.h"

#include <zip.h>

#include <fstream>

namespace Zentrok::ExcelToJson {

namespace {

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

bool StartsWithZipHeader(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    char head[4] = {};
    file.read(head, sizeof head);
    return file.gcount() == 4 && head[0] == 'P' && head[1] == 'K' && head[2] == 3 && head[3] == 4;
}

std::string MiB(std::uint64_t bytes) {
    if (bytes % (1u << 20) == 0) {
        return std::to_string(bytes >> 20) + " MiB";
    }
    return bytes % 1024 == 0 ? std::to_string(bytes >> 10) + " KiB" : std::to_string(bytes) + " bytes";
}

} // namespace

ZipArchive::ZipArchive(const std::filesystem::path& path, const ReadLimits& readLimits)
    : pathText(path.string()), limits(readLimits) {
    int code = 0;
    archive = zip_open(pathText.c_str(), ZIP_RDONLY, &code);
    if (archive != nullptr) {
        return;
    }
    using Reason = WorkbookError::Reason;
    switch (code) {
    case ZIP_ER_NOENT:
        throw WorkbookError(Reason::MissingFile, "file does not exist: " + pathText);
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
        throw WorkbookError(Reason::CannotOpen, "cannot read " + pathText + ": " + ZipErrorText(code));
    case ZIP_ER_NOZIP:
        if (StartsWithZipHeader(path)) {
            throw WorkbookError(Reason::Damaged,
                                "damaged workbook " + pathText + ": the zip archive's directory is missing or cut off");
        }
        throw WorkbookError(Reason::NotAWorkbook,
                            "not a workbook: " + pathText + " is not a zip archive, which an .xlsx workbook is");
    default:
        throw WorkbookError(Reason::Damaged, "damaged workbook " + pathText + ": " + ZipErrorText(code));
    }
}

ZipArchive::~ZipArchive() {
    if (archive != nullptr) {
        zip_discard(archive);
    }
}

bool ZipArchive::Has(const std::string& name) const {
    return zip_name_locate(archive, name.c_str(), ZIP_FL_NOCASE) >= 0;
}

std::optional<std::string> ZipArchive::Read(const std::string& name) {
    using Reason = WorkbookError::Reason;
    zip_int64_t index = zip_name_locate(archive, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
        return std::nullopt;
    }
    const std::string where = pathText + ": part " + name;
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        zip_error_t* error = zip_get_error(archive);
        int code = zip_error_code_zip(error);
        if (code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_ENCRNOTSUPP) {
            throw WorkbookError(Reason::Unsupported, "encrypted workbook " + where + " cannot be read");
        }
        throw WorkbookError(Reason::Damaged, "damaged workbook " + where + ": " + zip_error_strerror(error));
    }

    // The sizes the archive claims can lie, so the bounds are checked on what actually comes out.
    std::string content;
    char buffer[64 * 1024];
    std::string failure;
    for (;;) {
        zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            failure = zip_error_strerror(zip_file_get_error(file));
            break;
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > limits.entryBytes) {
            zip_fclose(file);
            throw WorkbookError(Reason::TooLarge, "workbook too large: " + where + " inflates past " +
                                                      MiB(limits.entryBytes) + ", the limit for one part");
        }
        if (bytesRead + content.size() > limits.totalBytes) {
            zip_fclose(file);
            throw WorkbookError(Reason::TooLarge, "workbook too large: " + pathText + " inflates past " +
                                                      MiB(limits.totalBytes) + " in all (at part " + name + ")");
        }
    }
    zip_fclose(file);
    if (!failure.empty()) {
        throw WorkbookError(Reason::Damaged, "damaged workbook " + where + ": " + failure);
    }
    bytesRead += content.size();
    return content;
}

} // namespace Zentrok::ExcelToJson
