/*
 * Queues the init and hide callbacks and runs them only from DeliverCallbacks, so no caller is
 * called back from inside Init or SetGameShown.
 */
#include "platform/services/Social.h"

#include "engine/Log.h"

namespace platform {

Social::Social() {
    instance_ = this;
}

Social::~Social() {
    if (instance_ == this) instance_ = nullptr;
}

void Social::Init(InitCallback onInit, HideCallback onHideUnity) {
    onHide_ = std::move(onHideUnity);
    // Read now, so a later SetFailInit does not change an Init already queued.
    const bool ok = !failInit_;
    queue_.emplace_back([this, ok, done = std::move(onInit)] {
        initialized_ = ok;
        engine::log::Info(ok ? "Social: initialized" : "Social: initialization refused");
        if (done) done();
    });
}

void Social::ActivateApp() {
    ++activations_;
    engine::log::Info("Social: app activated");
}

void Social::SetGameShown(bool shown) {
    queue_.emplace_back([this, shown] {
        if (onHide_) onHide_(shown);
    });
}

void Social::DeliverCallbacks() {
    if (queue_.empty()) return;
    // Taken out first because a callback may queue more, which would grow the vector during the
    // loop; those wait for the next delivery.
    auto pending = std::move(queue_);
    queue_.clear();
    for (auto& run : pending) run();
}

}  // namespace platform
