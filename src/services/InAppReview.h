#pragma once
// Hands the player over to the store's in-app review flow; when the store cannot be asked
// or the flow does not launch, opens the app's store page instead. Keeps its object
// across scene loads; the first one made is the one that stays.
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/services/StoreReview.h"

namespace services {

class InAppReview final : public engine::Component {
  public:
    static inline engine::Ref<InAppReview> Instance;

    std::unique_ptr<platform::StoreReview> reviewManager;  // made for each request
    std::optional<platform::ReviewInfo> playReviewInfo;    // cleared after the launch

    // Settings, set before the object is activated.
    std::string packageId;                        // the store's identifier of this app
    platform::StoreReviewSettings storeSettings;  // how the local stand-in answers

    /// The first one becomes Instance and is kept across scene loads; any later one
    /// destroys its object.
    void Awake() override;
    void OnDestroy() override;

    /// Starts the review flow as a timed routine ("RequestReview").
    void StartRequestReview();
    /// The store page the fallback opens.
    [[nodiscard]] std::string StoreUrl() const { return platform::StoreDetailsUrl(packageId); }

  private:
    engine::Routine RequestReview();
};

/// Makes the kept review object ("InAppReview") once; later calls return the first.
InAppReview& CreateInAppReview(engine::World& world, const std::string& packageId,
                               platform::StoreReviewSettings settings);

}  // namespace services
