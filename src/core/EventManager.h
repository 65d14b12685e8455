#pragma once
// The one static notification hub: the rank board's player entry raises
// OnCollideRankItem with the rank it touched.
#include <cstdint>

#include "engine/Signal.h"

namespace core {

class EventManager {
  public:
    static inline engine::Signal<std::int32_t> OnCollideRankItem;
};

}  // namespace core
