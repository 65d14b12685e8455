#pragma once
// The synthesized cues, made once for the whole test run: synthesis is the slow part of
// starting an audio manager, and the result never changes.
#include <memory>

#include "app/content/sound/CueLibrary.h"

namespace app::sound::testing {

inline std::shared_ptr<const CueLibrary> SharedCues() {
    static const std::shared_ptr<const CueLibrary> library = CueLibrary::Synthesize();
    return library;
}

}  // namespace app::sound::testing
