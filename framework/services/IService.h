#pragma once
// IService: anything found through the engine's registry, under a key type it chooses.

#include <string>
#include <typeindex>

namespace Zentrok {

// The type a service registers and is fetched under, with its readable name.
struct ServiceKey {
    std::type_index type;
    std::string name;

    template <typename T> static ServiceKey Of() { return {std::type_index(typeid(T)), T::ClassName}; }
    bool operator==(const ServiceKey& other) const { return type == other.type; }
};

class IService {
public:
    virtual ~IService() = default;
    virtual ServiceKey ServiceId() const = 0;
};

// Services holding scene-bound state drop it when a scene switch starts.
class ICleanable {
public:
    virtual ~ICleanable() = default;
    virtual void CleanUp() = 0;
};

} // namespace Zentrok
