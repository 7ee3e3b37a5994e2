#include "platform/scene/Object.h"

#include "platform/scene/World.h"

namespace platform {

namespace {
int nextInstanceId = 0;
}

Object::Object(std::string n) : name(std::move(n)), token_(std::make_shared<LifeToken>()), instanceId_(++nextInstanceId) {
    token_->target = this;
    token_->name = name;
}

Object::~Object() {
    token_->alive = false;
    token_->target = nullptr;
}

void Object::Invalidate() {
    token_->name = name;
    token_->alive = false;
}

void Object::Destroy(Object* object, double delay) { World::Get().Destroy(object, delay); }
void Object::DestroyImmediate(Object* object) { World::Get().DestroyImmediate(object); }
void Object::DontDestroyOnLoad(Object* object) { World::Get().DontDestroyOnLoad(object); }

} // namespace platform
