/*
 * Runs the store review as a routine of two awaited steps, request then launch, and opens the
 * store page when either one fails. Instance guards the single kept object: Awake claims it,
 * OnDestroy releases it, and CreateInAppReview hands it out again.
 */
#include "services/InAppReview.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace services {

void InAppReview::Awake() {
    if (Instance && Instance != this) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

void InAppReview::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here, and must not clear the Instance of the one
    // that stays.
    if (Instance == this) Instance = nullptr;
}

void InAppReview::StartRequestReview() {
    StartCoroutine(RequestReview(), "RequestReview");
}

engine::Routine InAppReview::RequestReview() {
    reviewManager = std::make_unique<platform::StoreReview>(storeSettings);
    const auto request = reviewManager->RequestReviewFlow();
    // The waits capture plain pointers: the operations stay alive as this routine's locals.
    co_await engine::WaitUntil{[op = request.get()] { return op->IsDone(); }};
    // No error but an empty result also counts as a failure, so playReviewInfo is dereferenced
    // only after a result was seen.
    if (request->Error() != platform::ReviewErrorCode::NoError || !request->GetResult()) {
        platform::OpenUrl(StoreUrl());
        co_return;
    }
    playReviewInfo = request->GetResult();
    const auto launch = reviewManager->LaunchReviewFlow(*playReviewInfo);
    co_await engine::WaitUntil{[op = launch.get()] { return op->IsDone(); }};
    playReviewInfo.reset();
    if (launch->Error() != platform::ReviewErrorCode::NoError) platform::OpenUrl(StoreUrl());
}

InAppReview& CreateInAppReview(engine::World& world, const std::string& packageId,
                               platform::StoreReviewSettings settings) {
    // Once an instance exists, this call's packageId and settings are ignored.
    if (InAppReview::Instance) return *InAppReview::Instance;
    engine::GameObject& object = world.CreateObject("InAppReview", nullptr, false);
    auto& review = object.AddComponent<InAppReview>();
    review.packageId = packageId;
    review.storeSettings = settings;
    object.SetActive(true);
    return review;
}

}  // namespace services
