/*
 * Finds a reminder entry by its kind of day with a linear scan.
 */
#include "services/NotificationConfig.h"

#include <algorithm>

namespace services {

// The first match wins; the pointer aims into dataList, so changing the list can invalidate it.
const NotiData* NotificationConfig::FindByType(NotiType type) const {
    if (dataList.empty()) return nullptr;
    const auto it = std::find_if(dataList.begin(), dataList.end(),
                                 [type](const NotiData& d) { return d.notiType == type; });
    return it == dataList.end() ? nullptr : &*it;
}

}  // namespace services
