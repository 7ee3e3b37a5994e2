#include "framework/exceltojson/CompoundFile.h"

#include "framework/exceltojson/WorkbookError.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>
#include <gsf/gsf-utils.h>

#include "platform/core/Log.h"
#include <algorithm>
#include <fstream>
#include <memory>
#include <mutex>

namespace Zentrok::ExcelToJson {

namespace {

using Reason = WorkbookError::Reason;

struct ObjectUnref {
    void operator()(void* object) const {
        if (object != nullptr) {
            g_object_unref(object);
        }
    }
};
template <typename T> using GsfPtr = std::unique_ptr<T, ObjectUnref>;

std::string TakeMessage(GError*& error) {
    std::string text = error != nullptr && error->message != nullptr ? error->message : "unknown error";
    if (error != nullptr) {
        g_error_free(error);
        error = nullptr;
    }
    return text;
}

bool StartsWithCompoundSignature(const std::filesystem::path& path) {
    static const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::ifstream file(path, std::ios::binary);
    unsigned char head[8] = {};
    file.read(reinterpret_cast<char*>(head), sizeof head);
    return file.gcount() == 8 && std::equal(head, head + 8, signature);
}

// The compound-file library reports damage it trips over (failed assertions, bad blocks) on stderr, ahead
// of the error it then returns. Our own message says what is wrong; its lines go to our log instead.
void LibraryLog(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer) {
    std::string text = std::string("compound-file reader: ") + (domain != nullptr ? domain : "GLib") + ": " +
                       (message != nullptr ? message : "");
    if ((level & G_LOG_LEVEL_ERROR) != 0) {
        platform::Log::Error(text);
    } else {
        platform::Log::Info(text);
    }
}

GsfPtr<GsfInfile> OpenContainer(const std::filesystem::path& path) {
    static std::once_flag initialised;
    std::call_once(initialised, [] {
        g_log_set_default_handler(LibraryLog, nullptr);
        gsf_init();
    });

    const std::string pathText = path.string();
    std::error_code status;
    if (!std::filesystem::exists(path, status)) {
        throw WorkbookError(Reason::MissingFile, "file does not exist: " + pathText);
    }
    GError* error = nullptr;
    GsfPtr<GsfInput> input(gsf_input_stdio_new(pathText.c_str(), &error));
    if (!input) {
        throw WorkbookError(Reason::CannotOpen, "cannot read " + pathText + ": " + TakeMessage(error));
    }
    if (!StartsWithCompoundSignature(path)) {
        throw WorkbookError(Reason::NotAWorkbook,
                            "not a workbook: " + pathText + " is not an OLE compound file, which an .xls workbook is");
    }
    GsfPtr<GsfInfile> container(gsf_infile_msole_new(input.get(), &error));
    if (!container) {
        throw WorkbookError(Reason::Damaged,
                            "damaged workbook " + pathText + ": its compound file is broken: " + TakeMessage(error));
    }
    return container;
}

} // namespace

std::optional<CompoundFile::Stream> CompoundFile::ReadStream(const std::filesystem::path& path,
                                                             const std::vector<std::string>& names,
                                                             std::uint64_t limit) {
    GsfPtr<GsfInfile> container = OpenContainer(path);
    const std::string pathText = path.string();
    for (const std::string& name : names) {
        GsfPtr<GsfInput> stream(gsf_infile_child_by_name(container.get(), name.c_str()));
        if (!stream) {
            continue;
        }
        gsf_off_t size = gsf_input_size(stream.get());
        if (size < 0 || static_cast<std::uint64_t>(size) > limit) {
            throw WorkbookError(Reason::TooLarge, "workbook too large: " + pathText + ": stream " + name + " is " +
                                                      std::to_string(size) + " bytes, past the limit of " +
                                                      std::to_string(limit));
        }
        Stream result{name, std::string(static_cast<std::size_t>(size), '\0')};
        if (size > 0 && gsf_input_read(stream.get(), static_cast<std::size_t>(size),
                                       reinterpret_cast<guint8*>(result.bytes.data())) == nullptr) {
            throw WorkbookError(Reason::Damaged,
                                "damaged workbook " + pathText + ": stream " + name + " cannot be read whole");
        }
        return result;
    }
    return std::nullopt;
}

bool CompoundFile::HasStream(const std::filesystem::path& path, const std::string& name) {
    GsfPtr<GsfInfile> container = OpenContainer(path);
    GsfPtr<GsfInput> stream(gsf_infile_child_by_name(container.get(), name.c_str()));
    return stream != nullptr;
}

} // namespace Zentrok::ExcelToJson
