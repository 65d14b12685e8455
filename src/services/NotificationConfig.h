#pragma once
// The reminder configuration asset: one entry per kind of day.
#include <vector>

#include "services/NotiData.h"

namespace services {

struct NotificationConfig {
    std::vector<NotiData> dataList;

    /// The first entry serving `type`; null when none does (or the list is empty).
    [[nodiscard]] const NotiData* FindByType(NotiType type) const;
};

}  // namespace services
