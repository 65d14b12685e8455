// The stored files: whatever a file holds, the store starts, and what it keeps is written
// and read back the same at the next start.
#include <fstream>

#include "engine/DateTime.h"
#include "fuzz/FuzzTargets.h"
#include "platform/services/Attribution.h"
#include "platform/services/Notifications.h"
#include "platform/files/Preferences.h"
#include "platform/files/SaveStore.h"

namespace fuzz {

namespace {
// Puts the input where a store expects its file, in a folder emptied first so that nothing from
// the previous input remains.
const std::filesystem::path& Plant(std::string_view target, std::string_view file,
                                   const std::uint8_t* data, std::size_t size) {
    SilenceLog();
    const std::filesystem::path& folder = FreshFolder(target);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a store opens it.
    std::ofstream(folder / file, std::ios::binary) << Text(data, size);
    return folder;
}
}  // namespace

int SaveFile(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Plant("save", platform::SaveStore::kFileName, data, size);
    platform::SaveStore first(folder);
    // Each key is read as every one of these types, whatever its entry really holds. The results
    // are dropped: a mismatch just must not crash or throw.
    for (const auto& [key, entry] : first.entries().items()) {
        (void)first.GetInt(key, 0);
        (void)first.GetBool(key, false);
        (void)first.GetDateTime(key, engine::DateTime());
    }
    // No separate save follows, so the comparison below holds only if the setter has already
    // written the file.
    first.SetDateTime("fuzzProbe", *engine::DateTime::FromFields(2026, 12, 23, 10, 0, 0));
    const platform::SaveStore second(folder);
    Expect(second.entries() == first.entries(), "save.json does not load back as saved");
    return 0;
}

int PrefsFile(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Plant("prefs", platform::Preferences::kFileName, data, size);
    platform::Preferences first(folder);
    for (const auto& [key, value] : first.values().items()) {
        (void)first.GetInt(key, 0);
        (void)first.GetString(key, "");
    }
    // Preferences are written by an explicit Save, unlike the save store above. The added key
    // makes sure there is something to store even when the input yields no values.
    first.SetInt("fuzzProbe", 7);
    Expect(first.Save(), "prefs.json is not written");
    const platform::Preferences second(folder);
    Expect(second.values() == first.values(), "prefs.json does not load back as saved");
    return 0;
}

int AttributionFile(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Plant("attribution", platform::Attribution::kStateFile, data, size);
    std::string id;
    {
        const platform::Attribution first(folder);
        id = first.DeviceId();
        Expect(!id.empty(), "no device id");
    }
    const platform::Attribution second(folder);
    Expect(second.DeviceId() == id, "the device id is not kept");
    return 0;
}

int NotificationsFile(const std::uint8_t* data, std::size_t size) {
    const auto& folder = Plant("notifications", platform::NotificationStore::kFileName, data, size);
    // A fixed clock gives both stores the same time, so no reminder can fall due between the two
    // loads. The new one is for 24 December at 10:00, one day ahead.
    const auto now = [] { return *engine::DateTime::FromFields(2026, 12, 23, 10, 0, 0); };
    platform::NotificationStore first(folder, now);
    platform::LocalNotification n;
    n.title = "Hungry?";
    n.group = "daily";
    n.deliveryTime = now().AddDays(1);
    const std::int32_t id = first.Schedule(n);
    Expect(id > 0, "a reminder gets no id");
    // Counts the new id across both lists. One is the reminder just scheduled; two would mean that
    // a notification loaded from the input already had that id, and zero that the new one was not
    // kept.
    int holders = 0;
    for (const auto* list : {&first.scheduled(), &first.displayed()})
        for (const platform::LocalNotification& kept : *list) holders += kept.id == id ? 1 : 0;
    Expect(holders == 1, "a new reminder's id is already taken");
    const platform::NotificationStore second(folder, now);
    Expect(second.scheduled() == first.scheduled() && second.displayed() == first.displayed() &&
               second.channels() == first.channels(),
           "notifications.json does not load back as saved");
    return 0;
}

}  // namespace fuzz
