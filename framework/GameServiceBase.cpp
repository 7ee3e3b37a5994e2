#include "framework/GameServiceBase.h"

#include "framework/Engine.h"

namespace Zentrok {

void GameServiceBase::OnEnable() {
    Engine::AddService(this);
}
void GameServiceBase::OnDisable() {
    Engine::RemoveService(this);
}

} // namespace Zentrok
