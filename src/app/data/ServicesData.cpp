/*
 * Reads the attribution settings and the list of notifications used at start-up.
 * ReadStartupServices walks the list, ReadEntry builds one notification from each element and
 * ReadKind turns its type name into the enum. A bad field throws, so the list can be left holding
 * just the entries read before it.
 */
#include "app/data/ServicesData.h"

#include <array>
#include <string_view>
#include <utility>

#include "app/data/DataReader.h"

namespace app {

namespace {
constexpr std::size_t kMaxEntries = 16;
constexpr std::size_t kMaxBodies = 64;
constexpr std::array<std::pair<std::string_view, services::NotiType>, 4> kKinds = {{
    {"NONE", services::NotiType::NONE},
    {"Monday_Thursday", services::NotiType::Monday_Thursday},
    {"Friday", services::NotiType::Friday},
    {"Weekend", services::NotiType::Weekend},
}};

// Matches the exact text; NONE is a valid choice too. The error text repeats the names in kKinds,
// so the two must change together.
services::NotiType ReadKind(const DataReader& entry) {
    const std::string name = entry.String("notiType");
    for (const auto& [text, kind] : kKinds)
        if (name == text) return kind;
    entry.Fail("notiType", "one of NONE, Monday_Thursday, Friday, Weekend");
}

services::NotiData ReadEntry(const DataReader& e) {
    services::NotiData d;
    d.channelID = e.String("channelID", true);
    d.channelName = e.String("channelName");
    d.channelDes = e.String("channelDes");
    d.title = e.String("title");
    // The lower limit of 0 lets an entry have no body text at all.
    const DataReader bodies = e.Array("content", 0, kMaxBodies);
    for (std::size_t i = 0; i < bodies.size(); ++i) d.content.push_back(bodies.StringAt(i));
    d.smallIconName = e.String("smallIconName");
    d.largeIconName = e.String("largeIconName");
    d.notiType = ReadKind(e);
    return d;
}
}  // namespace

void ReadStartupServices(const DataReader& root, StartupServicesData& out) {
    const DataReader attribution = root.Object("services").Object("attribution");
    out.attributionDevKey = attribution.String("devKey", true);
    out.attributionAppId = attribution.String("appID", true);
    const DataReader list = root.Object("notifications").Array("dataList", 0, kMaxEntries);
    // Clearing first makes a second read replace the entries instead of adding to them.
    out.notifications.dataList.clear();
    for (std::size_t i = 0; i < list.size(); ++i)
        out.notifications.dataList.push_back(ReadEntry(list.At(i)));
}

}  // namespace app
