#include "platform/scene/Object.h"

#include "platform/scene/World.h"

#include <cstdlib>
#include <cxxabi.h>
#include <map>
#include <typeindex>

namespace platform {

namespace {
int nextInstanceId = 0;
}

Object::Object(std::string n)
    : name(std::move(n)), token_(std::make_shared<LifeToken>()), instanceId_(++nextInstanceId) {
    token_->target = this;
    token_->name = name;
}

Object::~Object() {
    World::Gone(*this);
    token_->alive = false;
    token_->target = nullptr;
}

const char* Object::TypeName() const {
    return TypeNameOf(typeid(*this));
}

const char* Object::TypeNameOf(const std::type_info& info) {
    static std::map<std::type_index, std::string> names;
    std::type_index type(info);
    auto it = names.find(type);
    if (it == names.end()) {
        int status = 0;
        char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string simple = status == 0 && demangled != nullptr ? demangled : type.name();
        std::free(demangled);
        auto cut = simple.rfind("::");
        if (cut != std::string::npos) {
            simple = simple.substr(cut + 2);
        }
        it = names.emplace(type, simple).first;
    }
    return it->second.c_str();
}

void Object::Invalidate() {
    World::Gone(*this);
    token_->name = name;
    token_->alive = false;
}

void Object::Destroy(Object* object, double delay) {
    World::Get().Destroy(object, delay);
}
void Object::DestroyImmediate(Object* object) {
    World::Get().DestroyImmediate(object);
}
void Object::DontDestroyOnLoad(Object* object) {
    World::Get().DontDestroyOnLoad(object);
}

} // namespace platform
