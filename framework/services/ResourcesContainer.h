#pragma once
// ResourcesContainer: a component that holds assets found under a resource path, loaded by Load();
// derived containers (the effect icons' sprites) say where and how.

#include "platform/scene/Component.h"

#include <string>

namespace Zentrok {

class ResourcesContainer : public platform::Component {
public:
    virtual std::string LoadPath() const = 0;
    virtual void Load() = 0;
};

} // namespace Zentrok
