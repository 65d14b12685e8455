/*
 * Answers review calls at once from two settings, and opens addresses through a replaceable opener
 * with SDL as the fallback. A launch needs the token that a successful request hands back, so the
 * request comes first. OpenUrl uses two process-wide hooks: the listener only hears of the
 * address, while the opener decides the result.
 */
#include "platform/services/StoreReview.h"

#include <SDL.h>

#include "engine/Log.h"

namespace platform {

namespace {
constexpr std::string_view kStoreScheme = "market://";
constexpr std::string_view kDetailsPath = "details";
constexpr std::string_view kIdQuery = "?id=";
// The stand-in's token; a real store hands back an opaque one.
constexpr const char* kStandInToken = "local-review";

// A function-local static is built on first use, so setting the hook does not depend on the
// initialization order of other files.
UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

std::function<void(const std::string&)>& Listener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

bool SdlOpen(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}
}  // namespace

std::shared_ptr<ReviewFlowRequest> StoreReview::RequestReviewFlow() const {
    if (!settings_.requestSucceeds) {
        engine::log::Warning("StoreReview: the review flow request failed (local stand-in)");
        return std::make_shared<ReviewFlowRequest>(ReviewErrorCode::PlayStoreNotFound,
                                                   std::nullopt);
    }
    return std::make_shared<ReviewFlowRequest>(ReviewErrorCode::NoError, ReviewInfo{kStandInToken});
}

std::shared_ptr<ReviewOperation> StoreReview::LaunchReviewFlow(const ReviewInfo& info) const {
    // An empty token fails the launch even when the settings let launches succeed.
    if (!settings_.launchSucceeds || info.token.empty()) {
        engine::log::Warning("StoreReview: the review flow did not launch (local stand-in)");
        // Done is true for a failure too; done_ never changes afterwards, so a caller waiting on
        // IsDone would otherwise wait for ever.
        return std::make_shared<ReviewOperation>(ReviewErrorCode::InternalError, true);
    }
    engine::log::Info("StoreReview: the review flow ran (local stand-in, no dialog)");
    return std::make_shared<ReviewOperation>(ReviewErrorCode::NoError, true);
}

std::string StoreDetailsUrl(std::string_view packageId) {
    std::string url(kStoreScheme);
    url += kDetailsPath;
    url += kIdQuery;
    url += packageId;
    return url;
}

bool OpenUrl(const std::string& url) {
    // Told before the attempt, so the listener also hears of addresses that then fail to open.
    if (Listener()) Listener()(url);
    std::string error;
    const bool opened = Opener() ? Opener()(url, error) : SdlOpen(url, error);
    if (!opened) engine::log::Error("StoreReview: cannot open " + url + ": " + error);
    return opened;
}

void SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

void SetUrlListener(std::function<void(const std::string&)> listener) {
    Listener() = std::move(listener);
}

}  // namespace platform
