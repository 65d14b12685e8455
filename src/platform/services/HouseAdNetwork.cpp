/*
 * Plays an ad network on a clock that moves only in Poll. A load request marks a slot as Loading
 * with a due time; Poll completes initialization, answers the loads that are due, updates the two
 * boxes and then runs the queued events, so listeners hear of an event from Poll and not from
 * inside the call that caused it. Full-screen ads sit in a map keyed by format and unit, and one
 * is up at a time, while the banner and the medium rectangle have a slot each. No load is answered
 * until Initialize has been called and its delay has passed.
 */
#include "platform/services/HouseAdNetwork.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/services/StoreReview.h"

namespace platform {

namespace {
// Fixed eCPMs (US dollars per thousand impressions) of the house network.
constexpr double kInterstitialEcpm = 8.0;
constexpr double kRewardedEcpm = 12.0;
constexpr double kAppOpenEcpm = 6.0;
constexpr double kBannerEcpm = 0.5;
constexpr double kMRecEcpm = 1.5;
constexpr double kImpressionsPerEcpm = 1000.0;
}  // namespace

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings)
    : settings_(settings), random_(settings.seed) {}

// An interstitial pays 8.0 / 1000 = 0.008 dollars, a banner 0.5 / 1000 = 0.0005. The return after
// the switch covers a value outside the listed formats.
double HouseAdNetwork::RevenuePerImpression(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return kInterstitialEcpm / kImpressionsPerEcpm;
        case AdFormat::Rewarded:
            return kRewardedEcpm / kImpressionsPerEcpm;
        case AdFormat::AppOpen:
            return kAppOpenEcpm / kImpressionsPerEcpm;
        case AdFormat::Banner:
            return kBannerEcpm / kImpressionsPerEcpm;
        case AdFormat::MRec:
            return kMRecEcpm / kImpressionsPerEcpm;
    }
    return 0.0;
}

void HouseAdNetwork::SetPresenter(HouseAdPresenter* presenter) {
    presenter_ = presenter;
    // The handler captures `this`, so the presenter must not call it once the network is gone.
    if (presenter_) presenter_->SetBoxClicked([this](AdFormat format) { BoxClicked(format); });
}

void HouseAdNetwork::Initialize() {
    if (initialized_) return;
    // Asked again while coming up (the connection came back): start over from now.
    initializing_ = true;
    // Counted from the last Poll, not from the moment of the call: with now_ at 5.0 and a delay of
    // 0.2, the first Poll at 5.2 or later completes it.
    initAt_ = now_ + settings_.initDelaySeconds;
}

void HouseAdNetwork::StartLoad(Slot& slot) {
    slot.state = State::Loading;
    // A load asked for before the SDK is up starts once it is.
    slot.waitsForInit = !initialized_;
    // Provisional while the SDK is down: Poll sets a new due time for waiting slots when
    // initialization completes.
    slot.answerAt = now_ + settings_.loadDelaySeconds;
}

void HouseAdNetwork::LoadAd(AdFormat format, const std::string& adUnitId) {
    // The first request for a format and unit creates its slot, which starts out Empty.
    Slot& slot = fullScreen_[{format, adUnitId}];
    if (slot.state != State::Empty) return;  // already loading or ready
    StartLoad(slot);
}

bool HouseAdNetwork::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    // Uses find, not [], so that asking about an unknown unit adds no slot.
    const auto it = fullScreen_.find({format, adUnitId});
    return it != fullScreen_.end() && it->second.state == State::Ready;
}

void HouseAdNetwork::ShowAd(AdFormat format, const std::string& adUnitId) {
    Slot& slot = fullScreen_[{format, adUnitId}];
    const AdInfo info = Info(format, adUnitId);
    AdEvents& events = Events(format);
    // A second ad is refused while one is up, even if it is loaded; its slot is left as it was, so
    // it can still be shown later.
    if (slot.state != State::Ready || showing_) {
        // The unit and info are copied because the event runs in a later Poll, when the caller's
        // string may be gone; `events` is held by reference and must outlive the queue.
        Post([&events, adUnitId, info] {
            events.displayFailed.Raise(adUnitId, {kNotReady, "Ad not ready"}, info);
        });
        return;
    }
    // Emptied before the forced failure is checked, so a failed display uses up the ad too and the
    // unit needs another LoadAd.
    slot.state = State::Empty;  // an ad is shown once
    if (settings_.displayFail) {
        Post([&events, adUnitId, info] {
            events.displayFailed.Raise(adUnitId, {kDisplayFailed, "Display failed"}, info);
        });
        return;
    }
    Present(format, adUnitId);
}

void HouseAdNetwork::Present(AdFormat format, const std::string& unit) {
    showing_ = true;
    showingFormat_ = format;
    AdEvents& events = Events(format);
    const AdInfo info = Info(format, unit);
    // Queued before the presenter is called, so these two come ahead of any click, reward or
    // close, even if the presenter reports one at once.
    Post([&events, unit, info] {
        events.displayed.Raise(unit, info);
        events.revenuePaid.Raise(unit, info);
    });
    // With no presenter a rewarded ad closes without a reward event; displayed, revenue paid and
    // hidden all go out in one Poll.
    if (!presenter_) {
        Closed(format, unit);
        return;
    }
    HouseAdPresenter::Callbacks callbacks;
    callbacks.onClicked = [this, format, unit] { Clicked(format, unit); };
    callbacks.onRewarded = [this, &events, unit, info] {
        Post([&events, unit, info] { events.rewardReceived.Raise(unit, info); });
    };
    callbacks.onClosed = [this, format, unit] { Closed(format, unit); };
    presenter_->PresentFullScreen(format, std::move(callbacks));
}

void HouseAdNetwork::Closed(AdFormat format, const std::string& unit) {
    // Cleared at once, while the hidden event waits for Poll. Another loaded ad may be shown in
    // between, and its events queue up behind this one.
    showing_ = false;
    AdEvents& events = Events(format);
    const AdInfo info = Info(format, unit);
    Post([&events, unit, info] { events.hidden.Raise(unit, info); });
}

void HouseAdNetwork::Clicked(AdFormat format, const std::string& unit) {
    AdEvents& events = Events(format);
    const AdInfo info = Info(format, unit);
    engine::log::Info(std::string("House ads: ") + std::string(AdFormatName(format)) +
                      " ad clicked");
    // The event is only queued here, so the page below is opened before listeners hear of the
    // click.
    Post([&events, unit, info] { events.clicked.Raise(unit, info); });
    // As a network does: the click takes the player to the advertised page.
    if (!settings_.clickUrl.empty()) OpenUrl(settings_.clickUrl);
}

void HouseAdNetwork::BoxClicked(AdFormat format) {
    const BoxAd& box = format == AdFormat::Banner ? banner_ : mrec_;
    // A press reported for a box that is not on screen is ignored.
    if (box.onScreen) Clicked(format, box.unit);
}

void HouseAdNetwork::CreateBanner(const std::string& adUnitId, AdPosition /*position*/) {
    banner_.unit = adUnitId;
    banner_.created = true;
    // Loads afresh even if a banner is already loaded. With a load delay, a visible banner goes
    // off screen at the next update and counts a new impression when it returns.
    StartLoad(banner_.slot);
}

void HouseAdNetwork::SetBannerExtraParameter(const std::string&, std::string_view,
                                             std::string_view) {
    // The house banner has one fixed size; its parameters change nothing.
}

void HouseAdNetwork::SetBannerBackgroundColor(const std::string&, engine::Color) {
    // The house banner is drawn on opaque black already.
}

void HouseAdNetwork::SetBannerWidth(const std::string&, float) {
    // The house banner always spans the screen.
}

void HouseAdNetwork::ShowBanner(const std::string& /*adUnitId*/) {
    // Remembered even if nothing is loaded yet; the Poll that answers the load then puts the
    // banner on screen.
    banner_.wanted = true;
    UpdateBox(AdFormat::Banner, banner_);
}

void HouseAdNetwork::HideBanner(const std::string& /*adUnitId*/) {
    banner_.wanted = false;
    UpdateBox(AdFormat::Banner, banner_);
}

void HouseAdNetwork::CreateMRec(const std::string& adUnitId, AdPosition /*position*/) {
    mrec_.unit = adUnitId;
    mrec_.created = true;
    // Like the banner, the box is not reloaded after a failed load until it is created again.
    StartLoad(mrec_.slot);
}

void HouseAdNetwork::ShowMRec(const std::string& /*adUnitId*/) {
    mrec_.wanted = true;
    UpdateBox(AdFormat::MRec, mrec_);
}

void HouseAdNetwork::HideMRec(const std::string& /*adUnitId*/) {
    mrec_.wanted = false;
    UpdateBox(AdFormat::MRec, mrec_);
}

void HouseAdNetwork::UpdateBox(AdFormat format, BoxAd& box) {
    const bool onScreen = box.wanted && box.created && box.slot.state == State::Ready;
    // Poll calls this every time, so only a change may go further; otherwise each poll would pay
    // for an impression. A loaded banner shown, hidden and shown again earns 2 x 0.0005 = 0.001
    // dollars.
    if (onScreen == box.onScreen) return;
    box.onScreen = onScreen;
    if (presenter_) {
        if (format == AdFormat::Banner)
            presenter_->SetBannerVisible(onScreen);
        else
            presenter_->SetMRecVisible(onScreen);
    }
    if (!onScreen) return;
    // Each time the box comes on screen counts as one impression.
    AdEvents& events = Events(format);
    const AdInfo info = Info(format, box.unit);
    const std::string unit = box.unit;
    Post([&events, unit, info] { events.revenuePaid.Raise(unit, info); });
}

void HouseAdNetwork::Poll(double realSeconds) {
    // The clock never runs backwards, so a smaller time passed in cannot postpone due loads.
    now_ = std::max(now_, realSeconds);
    if (initializing_ && now_ >= initAt_) {
        initializing_ = false;
        initialized_ = true;
        // Loads asked for before the SDK was up start now.
        for (auto& [key, slot] : fullScreen_)
            if (slot.waitsForInit) slot.answerAt = now_ + settings_.loadDelaySeconds;
        // If the SDK comes up at 10.0 with a load delay of 1.0, waiting loads are answered by the
        // first Poll at 11.0 or later.
        for (BoxAd* box : {&banner_, &mrec_})
            if (box->slot.waitsForInit) box->slot.answerAt = now_ + settings_.loadDelaySeconds;
        // Posted before the loads are answered, so "initialized" comes first even when the load
        // delay is zero.
        Post([this] { initialized.Raise(); });
    }
    AnswerLoads();
    // Events posted while delivering wait for the next poll.
    delivering_.swap(queue_);
    for (auto& event : delivering_) event();
    // Must be empty before the next swap, or events already delivered would return to queue_ and
    // run again.
    delivering_.clear();
}

void HouseAdNetwork::AnswerLoads() {
    // Due times set before initialization are provisional and must not be acted on.
    if (!initialized_) return;
    for (auto& [key, slot] : fullScreen_) AnswerLoad(key.first, key.second, slot);
    // Each box is answered before it is updated, so it appears in the same Poll and its loaded
    // event precedes its revenue event.
    AnswerLoad(AdFormat::Banner, banner_.unit, banner_.slot);
    UpdateBox(AdFormat::Banner, banner_);
    AnswerLoad(AdFormat::MRec, mrec_.unit, mrec_.slot);
    UpdateBox(AdFormat::MRec, mrec_);
}

void HouseAdNetwork::AnswerLoad(AdFormat format, const std::string& unit, Slot& slot) {
    if (slot.state != State::Loading || now_ < slot.answerAt) return;
    slot.waitsForInit = false;
    AdEvents& events = Events(format);
    // The forced failure is tested first, so it takes no random draw and leaves the seed's
    // sequence where it was.
    if (settings_.loadFail || !Fills()) {
        slot.state = State::Empty;
        const AdError error =
            settings_.loadFail ? AdError{kLoadFailed, "Load failed"} : AdError{kNoFill, "No fill"};
        Post([&events, unit, error] { events.loadFailed.Raise(unit, error); });
        return;
    }
    slot.state = State::Ready;
    const AdInfo info = Info(format, unit);
    Post([&events, unit, info] { events.loaded.Raise(unit, info); });
}

// Rates at or beyond either end are decided without a draw.
bool HouseAdNetwork::Fills() {
    if (settings_.fillRate >= 1.0) return true;
    if (settings_.fillRate <= 0.0) return false;
    // Our own mapping to [0, 1): the standard distributions differ between libraries.
    constexpr double kDraws = 4294967296.0;  // the 32-bit generator's 2^32 values
    // A draw of 1073741824 maps to 0.25: it fills at a rate of 0.3 but not at 0.25, as the
    // comparison is strict.
    return static_cast<double>(random_() - std::mt19937::min()) / kDraws < settings_.fillRate;
}

AdInfo HouseAdNetwork::Info(AdFormat format, const std::string& unit) const {
    return {unit, std::string(kNetworkName), "", std::string(AdFormatName(format)),
            RevenuePerImpression(format)};
}

}  // namespace platform
