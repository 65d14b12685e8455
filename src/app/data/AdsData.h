#pragma once
// The ad service's part of the data file: the deployment's keys ("services"/"ads") and the
// local house-ad network's behaviour and the page its ads advertise ("localAds").
#include "app/data/DataReader.h"
#include "services/AdsSettings.h"

namespace app {

/// Reads and validates both sections of `root`; throws DataError naming the field (never
/// its value: the keys are secrets of the deployment).
[[nodiscard]] services::AdsSettings ReadAds(const DataReader& root);

}  // namespace app
