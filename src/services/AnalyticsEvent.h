/*
 * Keeps the names as compile-time constants, so a mistyped constant fails to compile instead of
 * sending a wrong event. LEVEL_CHECKPOINT is used as a prefix, to which LogEventCheckPoint appends
 * its argument.
 */
#pragma once
// The analytics event names the game sends.
#include <string_view>

namespace services {

struct AnalyticsEvent {
    static constexpr std::string_view LEVEL_START = "level_start";
    static constexpr std::string_view LEVEL_COMPLETE = "level_complete";
    static constexpr std::string_view LEVEL_FAIL = "level_fail";
    static constexpr std::string_view EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
    static constexpr std::string_view SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
    static constexpr std::string_view LEVEL_CHECKPOINT = "level_checkpoint";
};

}  // namespace services
