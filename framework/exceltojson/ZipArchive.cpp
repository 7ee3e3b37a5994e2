#include "framework/exceltojson/ZipArchive.h"

#include "framework/exceltojson/ChunkRelay.h"
#include "framework/exceltojson/WorkbookError.h"

#include <zip.h>

#include <fstream>
#include <memory>
#include <vector>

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
    std::string content;
    if (!ReadChunks(name, [&](std::string_view chunk) { content.append(chunk); })) {
        return std::nullopt;
    }
    return content;
}

std::uint64_t ZipArchive::ClaimedSize(const std::string& name) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), ZIP_FL_NOCASE, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return 0;
    }
    return stat.size;
}

bool ZipArchive::ReadChunks(const std::string& name, const std::function<void(std::string_view)>& consume) {
    using Reason = WorkbookError::Reason;
    zip_int64_t index = zip_name_locate(archive, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) {
        return false;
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
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> open(file, zip_fclose);

    // The sizes the archive claims can lie, so the bounds are checked on what actually comes out.
    std::uint64_t size = 0;
    auto inflate = [&](char* buffer, std::size_t capacity) -> std::size_t {
        zip_int64_t got = zip_fread(file, buffer, capacity);
        if (got < 0) {
            throw WorkbookError(Reason::Damaged,
                                "damaged workbook " + where + ": " + zip_error_strerror(zip_file_get_error(file)));
        }
        size += static_cast<std::uint64_t>(got);
        if (size > limits.entryBytes) {
            throw WorkbookError(Reason::TooLarge, "workbook too large: " + where + " inflates past " +
                                                      MiB(limits.entryBytes) + ", the limit for one part");
        }
        if (bytesRead + size > limits.totalBytes) {
            throw WorkbookError(Reason::TooLarge, "workbook too large: " + pathText + " inflates past " +
                                                      MiB(limits.totalBytes) + " in all (at part " + name + ")");
        }
        return static_cast<std::size_t>(got);
    };
    constexpr std::size_t ChunkBytes = 256 * 1024;
    // A large part inflates on a second thread while the first scans what came before; the file handle is
    // used by that thread alone until it ends. Below a few megabytes the thread costs more than it saves.
    if (ClaimedSize(name) >= 16 * ChunkBytes) {
        ChunkRelay::Run(inflate, consume, ChunkBytes, 4);
    } else {
        std::vector<char> buffer(ChunkBytes);
        while (std::size_t got = inflate(buffer.data(), buffer.size())) {
            consume(std::string_view(buffer.data(), got));
        }
    }
    bytesRead += size;
    return true;
}

} // namespace Zentrok::ExcelToJson
