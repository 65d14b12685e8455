#pragma once
// What the start-up services read from the game data file:
//   "services": {"attribution": {"devKey": "...", "appID": "..."}}   (deployment settings,
//                                                                    never logged)
//   "notifications": {"dataList": [ {channelID, channelName, channelDes, title,
//                                    content: [...], smallIconName, largeIconName,
//                                    notiType: "Monday_Thursday"|"Friday"|"Weekend"} ]}
#include <string>

#include "services/NotificationConfig.h"

namespace app {

class DataReader;

struct StartupServicesData {
    std::string attributionDevKey;
    std::string attributionAppId;
    services::NotificationConfig notifications;
};

/// Reads both sections from the file's top level; throws DataError naming the field.
void ReadStartupServices(const DataReader& root, StartupServicesData& out);

}  // namespace app
