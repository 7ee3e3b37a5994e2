/*
 * Looks the hub up once, at construction, for derived states to use.
 */
#include "home/temple/State.h"

#include "framework/services/Engine.h"
#include "home/temple/HomeManager.h"

State::State() : homeManager(Zentrok::Engine::GetService<HomeManager>()) {}
