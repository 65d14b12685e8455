#pragma once
// The stage table: the EXP each level needs. A per-scene single instance.
#include <cstdint>
#include <vector>

#include "core/Records.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace core {

class StageController final : public engine::Component {
  public:
    /// The live table; null when none.
    static inline engine::Ref<StageController> Instance;

    /// Index = level; at least 19 records (set by the scene).
    std::vector<StageLevelSO> stageLevels;
    std::int32_t currentStage = 0;
    std::int32_t requiredExp = 0;

    void Awake() override;
    void OnDestroy() override;
    /// Makes `level` the current stage; a level past the table uses the last record.
    void LevelUp(std::int32_t level);
};

}  // namespace core
