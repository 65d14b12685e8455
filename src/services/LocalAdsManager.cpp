/*
 * Answers ad requests locally and journals each one through Record. Interstitials complete inside
 * the call, while a rewarded request starts the PlayRewarded routine, which grants the reward when
 * its time is up. The showing_ flag and the video_ handle tie the two ends together: ShowRewarded
 * sets them, and either PlayRewarded or CancelRewarded clears them. Banner and medium rectangle
 * share SetAdVisible and only flip a flag.
 */
#include "services/LocalAdsManager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/QaHooks.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "platform/Preferences.h"
#include "services/RewardedVideoPanel.h"

namespace services {

namespace {

constexpr std::string_view kCountOpenGameKey = "CountOpenGame";
constexpr std::string_view kNoAdsKey = "NoAds";

void Record(std::string_view kind, std::string_view placement, bool ignoreCapping, bool shown) {
    engine::QaHooks::Record("ads", {{"kind", kind},
                                    {"placement", placement},
                                    {"ignoreCapping", ignoreCapping},
                                    {"shown", shown}});
}

// With no preference store the purchase counts as not made, so ads may show.
[[nodiscard]] bool NoAds() {
    const platform::Preferences* prefs = platform::Preferences::Instance();
    return prefs && prefs->GetInt(kNoAdsKey, 0) != 0;
}

}  // namespace

LocalAdsManager::~LocalAdsManager() {
    Retire();
}

void LocalAdsManager::Awake() {
    // A video from the old scene cannot grant a reward to the new one.
    sceneLoaded_ = engine::Subscription(world().scenes().sceneLoaded, [this] { CancelRewarded(); });
}

void LocalAdsManager::OnDestroy() {
    Retire();
}

void LocalAdsManager::SetRewardedAvailable(bool available) {
    rewardedAvailable = available;
    engine::log::Info(std::string("Ads: rewarded ads ") +
                      (available ? "available" : "unavailable"));
}

// The callback runs before this returns, so callers must be ready to continue at once;
// ignoreCapping is only recorded.
void LocalAdsManager::ShowInterstitial(std::function<void()> actionDone, std::string_view position,
                                       bool ignoreCapping) {
    engine::log::Info("Ads: interstitial " + std::string(position) + " (nothing to show)");
    Record("interstitial", position, ignoreCapping, false);
    if (actionDone) actionDone();
}

// A refused request, whether unavailable or already playing, drops actionDone without calling it,
// so the caller gets no signal that nothing was granted.
void LocalAdsManager::ShowRewarded(std::function<void()> actionDone, std::string_view position) {
    const std::string placement(position);
    if (!rewardedAvailable) {
        engine::log::Info("Ads: no rewarded ad ready for " + placement);
        Record("rewarded", placement, false, false);
        return;
    }
    if (showing_) {
        engine::log::Warning("Ads: a rewarded video is already playing; " + placement + " ignored");
        Record("rewarded", placement, false, false);
        return;
    }
    engine::log::Info("Ads: rewarded " + placement + " playing");
    Record("rewarded", placement, false, true);
    // Raised before the routine starts, because the routine itself lowers it at the end.
    showing_ = true;
    video_ = StartCoroutine(PlayRewarded(std::move(actionDone), placement), "RewardedVideo");
}

engine::Routine LocalAdsManager::PlayRewarded(std::function<void()> reward, std::string placement) {
    // A negative length becomes 0: the loop is then skipped and the reward is granted without a
    // wait.
    const float length = std::max(rewardedSeconds, 0.f);
    const double start = world().realtime();
    if (panel) panel->Open(length);
    // The real clock: the video plays while the game is frozen behind it.
    for (double watched = 0.0; watched < length; watched = world().realtime() - start) {
        // For example, with length 3 and 1.2 s watched, the panel gets 1.8 s remaining and a
        // progress of 0.4.
        if (panel && length > 0.f)
            panel->SetProgress(length - static_cast<float>(watched),
                               static_cast<float>(watched) / length);
        co_await engine::NextFrame{};
    }
    // Cleared before the reward is called: if the reward loads a scene, CancelRewarded finds
    // nothing playing and returns, instead of stopping the routine that is still running here.
    showing_ = false;
    video_ = {};
    engine::log::Info("Ads: rewarded " + placement + " granted");
    if (reward) reward();
    if (panel) panel->Close();
}

void LocalAdsManager::CancelRewarded() {
    if (!showing_) return;
    // Stopping the routine is what withholds the reward, since the callback is called only at its
    // end.
    StopCoroutine(video_);
    video_ = {};
    showing_ = false;
    if (panel) panel->Close();
    engine::log::Warning("Ads: the scene changed during a rewarded video; no reward");
}

void LocalAdsManager::ShowBanner() {
    SetAdVisible(bannerVisible_, true, "banner");
}

void LocalAdsManager::HideBanner() {
    SetAdVisible(bannerVisible_, false, "banner");
}

void LocalAdsManager::ShowMRec() {
    SetAdVisible(mrecVisible_, true, "mrec");
}

void LocalAdsManager::HideMRec() {
    SetAdVisible(mrecVisible_, false, "mrec");
}

void LocalAdsManager::SetAdVisible(bool& flag, bool visible, std::string_view kind) {
    // Only showing is checked against the purchase; hiding goes through regardless. A refused show
    // leaves the flag as it was and is journalled as not shown, just like a hide.
    if (visible && NoAds()) {
        engine::log::Info("Ads: " + std::string(kind) + " not shown (no ads bought)");
        Record(kind, "", false, false);
        return;
    }
    flag = visible;
    engine::log::Info("Ads: " + std::string(kind) + (visible ? " shown" : " hidden"));
    Record(kind, "", false, visible);
}

std::int32_t LocalAdsManager::CountOpenGame() const {
    const platform::Preferences* prefs = platform::Preferences::Instance();
    return prefs ? prefs->GetInt(kCountOpenGameKey, 0) : 0;
}

}  // namespace services
