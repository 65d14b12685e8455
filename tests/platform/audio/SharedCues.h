#pragma once
// The synthesized cues, made once for the whole test run: synthesis is the slow part of
// starting an audio manager, and the result never changes.
#include <memory>

#include "platform/audio/CueLibrary.h"

namespace platform::testing {

inline std::shared_ptr<const CueLibrary> SharedCues() {
    static const std::shared_ptr<const CueLibrary> library = CueLibrary::Synthesize();
    return library;
}

}  // namespace platform::testing
