#include "app/scene/EffectJournal.h"

#include "engine/GameObject.h"
#include "engine/QaHooks.h"

namespace app {

// Awake runs as the effect is made, where its maker put it; Start runs before its first
// frame, after the maker has set its scale (the bite effect's size by level).
void EffectJournal::Awake() {
    madeAt_ = transform().position();
}

void EffectJournal::Start() {
    const engine::Vec2 scale = transform().localScale;
    engine::QaHooks::Record(kEffectsJournal, {{"name", gameObject().name()},
                                              {"position", {madeAt_.x, madeAt_.y}},
                                              {"scale", {scale.x, scale.y}}});
}

void JournalEffect(engine::GameObject& effect) {
    if (engine::QaHooks::Instance()) effect.AddComponent<EffectJournal>();
}

}  // namespace app
