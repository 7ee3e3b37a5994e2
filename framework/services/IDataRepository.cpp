/*
 * Builds the error for a typed read that does not match the stored entry, with both types in
 * readable form.
 */
#include "framework/services/IDataRepository.h"

#include "platform/core/Errors.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Zentrok {

namespace {
std::string Readable(const std::type_info& type) {
    // Cast passes nullptr_t for an entry without a value.
    if (type == typeid(std::nullptr_t)) {
        return "null";
    }
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The name is copied before the malloc'd buffer is freed; if demangling fails, the raw name
    // serves and free(nullptr) does nothing.
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}
} // namespace

void IDataRepository::FailCast(const std::string& index, const std::type_info& stored, const std::type_info& wanted) {
    throw platform::InvalidCastError("Unable to cast data " + index + " of type '" + Readable(stored) + "' to type '" +
                                     Readable(wanted) + "'");
}

} // namespace Zentrok
