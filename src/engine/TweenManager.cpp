#include "engine/TweenManager.h"

namespace engine {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;
void TweenManager::Advance(float, float) {}
void TweenManager::KillTarget(const void*) {}

}  // namespace engine
