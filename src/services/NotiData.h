#pragma once
// One kind of day of the reminder configuration: its channel, its title and the bodies
// one of which is drawn for each reminder.
#include <cstdint>
#include <string>
#include <vector>

namespace services {

enum class NotiType : std::int32_t {
    NONE = 0,
    Monday_Thursday = 1,
    Friday = 2,
    Weekend = 3,
};

struct NotiData {
    std::string channelID;
    std::string channelName;
    std::string channelDes;
    bool canShowBadge = false;                  // kept for the editor; not used
    bool canBypassDnd = false;                  // not used
    bool enableLights = false;                  // not used
    bool enableVibration = false;               // not used
    std::vector<std::int64_t> virationPattern;  // not used
    std::int32_t explicitID = 0;                // not used
    std::string title;
    std::vector<std::string> content;  // candidate bodies
    std::string group;                 // not used
    std::string smallIconName;
    std::string largeIconName;
    NotiType notiType = NotiType::NONE;

    // Properties over the fields, for the editor.
    [[nodiscard]] std::string& ChannelID() { return channelID; }
    [[nodiscard]] std::string& ChannelName() { return channelName; }
    [[nodiscard]] std::string& ChannelDes() { return channelDes; }
    [[nodiscard]] std::string& Title() { return title; }
    [[nodiscard]] std::vector<std::string>& Content() { return content; }
    [[nodiscard]] std::string& Group() { return group; }
    [[nodiscard]] std::string& SmallIconName() { return smallIconName; }
    [[nodiscard]] std::string& LargeIconName() { return largeIconName; }
    // The kind's property cannot share the enum's name in C++.
    [[nodiscard]] NotiType& Kind() { return notiType; }
};

}  // namespace services
