/*
 * Maps each ad format to the fixed upper-case text that events report; a value outside the
 * enumerators falls past the switch and gives "UNKNOWN".
 */
#include "platform/services/AdMediation.h"

namespace platform {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "UNKNOWN";
}

}  // namespace platform
