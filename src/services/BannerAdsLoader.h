#pragma once
// Ties the banner to a screen: shown while this component is active, hidden after.
#include "engine/Component.h"

namespace services {

class BannerAdsLoader final : public engine::Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace services
