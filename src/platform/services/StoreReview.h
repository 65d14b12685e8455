#pragma once
// The store's in-app review flow, with a local stand-in: asking for a review flow and
// launching it succeed or fail by a setting, since this build has no store to talk to.
// Both are operations to wait for (IsDone); the stand-in answers them at once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// How the stand-in answers (the data file's "storeReview" section).
struct StoreReviewSettings {
    bool requestSucceeds = true;
    bool launchSucceeds = true;
};

enum class ReviewErrorCode { NoError, PlayStoreNotFound, InvalidRequest, InternalError };

/// What a successful request hands back; the launch needs it.
struct ReviewInfo {
    std::string token;
};

/// An operation of the review service: done or not, and how it ended.
class ReviewOperation {
  public:
    ReviewOperation(ReviewErrorCode error, bool done) : error_(error), done_(done) {}
    virtual ~ReviewOperation() = default;
    [[nodiscard]] bool IsDone() const { return done_; }
    /// Meaningful once done.
    [[nodiscard]] ReviewErrorCode Error() const { return error_; }

  private:
    ReviewErrorCode error_;
    bool done_;
};

/// A review-flow request; without error it carries the review information.
class ReviewFlowRequest final : public ReviewOperation {
  public:
    ReviewFlowRequest(ReviewErrorCode error, std::optional<ReviewInfo> info)
        : ReviewOperation(error, true), info_(std::move(info)) {}
    [[nodiscard]] const std::optional<ReviewInfo>& GetResult() const { return info_; }

  private:
    std::optional<ReviewInfo> info_;
};

/// The review manager: one is made for each request.
class StoreReview {
  public:
    explicit StoreReview(StoreReviewSettings settings) : settings_(settings) {}
    [[nodiscard]] std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() const;
    /// Launches the flow; the store alone decides whether its dialog shows.
    [[nodiscard]] std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) const;

  private:
    StoreReviewSettings settings_;
};

/// The store app's details page of an app: "market://details?id=<packageId>".
[[nodiscard]] std::string StoreDetailsUrl(std::string_view packageId);

/// Opens an address with the system's handler (SDL_OpenURL); a failure is logged with
/// the reason. False when it failed.
bool OpenUrl(const std::string& url);
/// Replaces what OpenUrl does (tests); the function returns whether it opened the
/// address and fills `error` when not. An empty function restores SDL_OpenURL.
using UrlOpener = std::function<bool(const std::string& url, std::string& error)>;
void SetUrlOpener(UrlOpener opener);
/// Called with every address OpenUrl is asked to open (QA journals); empty to clear.
void SetUrlListener(std::function<void(const std::string& url)> listener);

}  // namespace platform
