#pragma once
// The end-of-run star rating prompt as the run's popups see it. The prompt itself lives
// with the services (it hands over to the store's review flow); the popups only ask it
// to show when it is due.
namespace core {

class RatingPrompt {
  public:
    virtual ~RatingPrompt() = default;
    /// Shows the prompt if it is due; true when it is now showing (it then finishes the
    /// run itself: replay or back to the menu).
    [[nodiscard]] virtual bool ShowIfSatisfiedCondition(bool isShowImmediate) = 0;

  protected:
    RatingPrompt() = default;
    RatingPrompt(const RatingPrompt&) = delete;
    RatingPrompt& operator=(const RatingPrompt&) = delete;
};

}  // namespace core
