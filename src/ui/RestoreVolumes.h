#pragma once
// Puts the sound and music volumes back to full when its scene goes. The run lowers them
// (the pause silences the sounds while the warning siren plays, the run's music is
// quieter), and nothing else raises them again for the menu or the next run.
#include "engine/Component.h"

namespace ui {

class RestoreVolumes final : public engine::Component {
  public:
    void OnDestroy() override;
};

}  // namespace ui
