/*
 * Keeps reminders in two in-memory lists, scheduled and displayed, and mirrors them in one JSON
 * file. Construction loads the file, publishes the store through Instance() and delivers what is
 * already due. Later changes edit a list and end in Persist, which writes the whole document or,
 * inside a Batch, only notes that a write is owed. The scheduler and the notification centre hold
 * no reminders themselves: they look the store up on each call and cope with there being none.
 */
#include "platform/services/Notifications.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

namespace platform {

namespace {
using nlohmann::json;

// Ids are int32s; this one is never handed out, so that the next id always fits.
constexpr std::int32_t kIdCeiling = std::numeric_limits<std::int32_t>::max();

// An absent key fails just like one of the wrong type, so after this check callers may use
// j["key"] on a const object, where a missing key would be undefined behaviour.
bool AllStrings(const json& j, std::initializer_list<const char*> keys) {
    return std::all_of(keys.begin(), keys.end(), [&j](const char* k) {
        const auto it = j.find(k);
        return it != j.end() && it->is_string();
    });
}

// Stable, so reminders with equal times keep their list order; Schedule appends before sorting,
// which puts a newcomer after its ties.
void SortByTime(std::vector<LocalNotification>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const LocalNotification& a, const LocalNotification& b) {
                         return a.deliveryTime < b.deliveryTime;
                     });
}

std::vector<LocalNotification> ReadList(const json& root, const char* key,
                                        const std::string& file) {
    std::vector<LocalNotification> list;
    const auto it = root.find(key);
    // A missing key is an ordinary empty list and draws no warning, unlike a value of the wrong
    // type.
    if (it == root.end()) return list;
    if (!it->is_array()) {
        engine::log::Warning("Notifications: " + file + ": '" + key + "' is not a list; dropped");
        return list;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (auto n = NotificationFromJson((*it)[i])) {
            list.push_back(std::move(*n));
            continue;
        }
        engine::log::Warning("Notifications: " + file + ": " + key + "[" + std::to_string(i) +
                             "] is malformed; dropped");
    }
    // The order in the file is not relied on, because the lists are promised in delivery-time
    // order.
    SortByTime(list);
    return list;
}
}  // namespace

json NotificationToJson(const LocalNotification& n) {
    json j = {{"id", n.id},
              {"channel", n.group},
              {"title", n.title},
              {"body", n.body},
              {"fireTime", n.deliveryTime.ToIso()},
              {"smallIcon", n.smallIcon},
              {"largeIcon", n.largeIcon}};
    // Without a badge the key is left out, which NotificationFromJson reads back as no badge.
    if (n.badgeNumber) j["badge"] = *n.badgeNumber;
    return j;
}

std::optional<LocalNotification> NotificationFromJson(const json& j) {
    if (!j.is_object() ||
        !AllStrings(j, {"channel", "title", "body", "fireTime", "smallIcon", "largeIcon"}))
        return std::nullopt;
    const auto id = j.find("id");
    // Checked before the read, since get<std::int32_t> converts a number without testing its
    // range.
    if (id == j.end() || !HoldsInt32(*id)) return std::nullopt;
    const auto time = engine::DateTime::ParseIso(j["fireTime"].get<std::string>());
    if (!time) return std::nullopt;
    LocalNotification n;
    n.id = id->get<std::int32_t>();
    n.group = j["channel"].get<std::string>();
    n.title = j["title"].get<std::string>();
    n.body = j["body"].get<std::string>();
    n.deliveryTime = *time;
    n.smallIcon = j["smallIcon"].get<std::string>();
    n.largeIcon = j["largeIcon"].get<std::string>();
    if (const auto badge = j.find("badge"); badge != j.end()) {
        // A badge that is present but unusable rejects the whole entry; only an absent one is
        // optional.
        if (!HoldsInt32(*badge)) return std::nullopt;
        n.badgeNumber = badge->get<std::int32_t>();
    }
    return n;
}

NotificationStore::NotificationStore(const std::filesystem::path& directory, Clock now)
    : file_(directory / kFileName, "Notifications"), now_(std::move(now)) {
    // Loading comes first: DeliverDue works on the loaded lists and may rewrite the file from
    // them.
    Load();
    instance_ = this;
    DeliverDue(Now());
}

NotificationStore::~NotificationStore() {
    // A store made later may have taken over as the instance, and must not be cleared by this one.
    if (instance_ == this) instance_ = nullptr;
}

void NotificationStore::Load() {
    const json root = file_.Read();
    const std::string file = file_.path().filename().string();
    scheduled_ = ReadList(root, "scheduled", file);
    displayed_ = ReadList(root, "displayed", file);
    // A channel that is not an object with all three strings is skipped without a warning.
    if (const auto channels = root.find("channels"); channels != root.end() && channels->is_array())
        for (const json& c : *channels)
            if (c.is_object() && AllStrings(c, {"id", "name", "description"}))
                channels_.push_back({c["id"], c["name"], c["description"]});
    // The next id must exceed every kept id and not fall below the saved one: ids 3 and 6 with a
    // saved 9 give 9, with a saved 5 they give 7. Counting in 64 bits keeps "id + 1" from
    // overflowing at the largest int32; the result is then capped at the ceiling, which makes the
    // next Schedule renumber.
    std::int64_t next = 1;
    for (const auto* list : {&scheduled_, &displayed_})
        for (const LocalNotification& n : *list) next = std::max<std::int64_t>(next, n.id + 1LL);
    if (const auto kept = root.find("nextId"); kept != root.end() && HoldsInt32(*kept))
        next = std::max<std::int64_t>(next, kept->get<std::int32_t>());
    nextId_ = static_cast<std::int32_t>(std::min<std::int64_t>(next, kIdCeiling));
}

// Numbers both lists together in the order of their old ids, so 5, 900 and 2147483646 become 1, 2
// and 3, and nextId_ ends at 4. The pointers stay valid because neither list changes size here.
// Writing the file is left to the caller.
void NotificationStore::Renumber() {
    std::vector<LocalNotification*> all;
    for (auto* list : {&displayed_, &scheduled_})
        for (LocalNotification& n : *list) all.push_back(&n);
    std::stable_sort(all.begin(), all.end(), [](const LocalNotification* a,
                                                const LocalNotification* b) { return a->id < b->id; });
    nextId_ = 1;
    for (LocalNotification* n : all) n->id = nextId_++;
    engine::log::Info("Notifications: ids ran out; the " + std::to_string(all.size()) +
                      " kept reminders are numbered from 1 again");
}

json NotificationStore::ToJson() const {
    json channels = json::array();
    for (const NotificationChannel& c : channels_)
        channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
    json scheduled = json::array();
    for (const LocalNotification& n : scheduled_) scheduled.push_back(NotificationToJson(n));
    json displayed = json::array();
    for (const LocalNotification& n : displayed_) displayed.push_back(NotificationToJson(n));
    // Saving nextId keeps a restart from reusing the ids of reminders that were cancelled and so
    // are no longer in the lists.
    return {{"nextId", nextId_},
            {"channels", channels},
            {"scheduled", scheduled},
            {"displayed", displayed}};
}

void NotificationStore::Persist() const {
    if (batchDepth_ > 0) {
        pendingWrite_ = true;
        return;
    }
    pendingWrite_ = false;
    // A failed write is logged by JsonFile; the schedule stays in memory for this run.
    (void)file_.Write(ToJson());
}

// A null store makes the batch do nothing. Otherwise the store must outlive it, as the destructor
// uses the pointer again.
NotificationStore::Batch::Batch(NotificationStore* store) : store_(store) {
    if (store_) store_->batchDepth_++;
}

NotificationStore::Batch::~Batch() {
    if (!store_) return;
    // The depth drops before Persist is called; at a depth of 1 Persist would only set the flag
    // again. With two nested batches the inner end goes from 2 to 1 and writes nothing, the outer
    // one writes once.
    if (--store_->batchDepth_ == 0 && store_->pendingWrite_) store_->Persist();
}

void NotificationStore::SetChannels(std::vector<NotificationChannel> channels) {
    // Registering the same channels again costs no write.
    if (channels == channels_) return;
    channels_ = std::move(channels);
    Persist();
}

std::int32_t NotificationStore::Schedule(LocalNotification notification) {
    if (notification.deliveryTime > engine::DateTime::Latest()) {
        engine::log::Warning("Notifications: '" + notification.title +
                             "' would fire after the end of the calendar (" +
                             engine::DateTime::Latest().ToIso() + "); not scheduled");
        return 0;
    }
    // Tested before an id is taken, so the largest id given is one below the ceiling and the
    // increment cannot overflow.
    if (nextId_ >= kIdCeiling) Renumber();
    notification.id = nextId_++;
    // Copied out because the notification is moved into the list next.
    const std::int32_t id = notification.id;
    scheduled_.push_back(std::move(notification));
    SortByTime(scheduled_);
    Persist();
    return id;
}

void NotificationStore::CancelAllScheduled() {
    scheduled_.clear();
    Persist();
}

void NotificationStore::CancelAllDisplayed() {
    if (displayed_.empty()) return;
    displayed_.clear();
    Persist();
}

void NotificationStore::DeliverDue(engine::DateTime now) {
    // Waiting reminders go to the front and due ones to the back, each group still in time order.
    // At 15:00, reminders for 14:00, 15:00 and 16:00 become 16:00 | 14:00, 15:00, and the last two
    // move: one due exactly now counts as due.
    const auto due =
        std::stable_partition(scheduled_.begin(), scheduled_.end(),
                              [now](const LocalNotification& n) { return n.deliveryTime > now; });
    // Nothing due means no write, so frequent calls stay cheap.
    if (due == scheduled_.end()) return;
    displayed_.insert(displayed_.end(), due, scheduled_.end());
    scheduled_.erase(due, scheduled_.end());
    // A reminder scheduled for a past time can be earlier than those already displayed, so
    // appending alone would not keep the order.
    SortByTime(displayed_);
    Persist();
}

void NotificationScheduler::Initialize(std::vector<NotificationChannel> channels) {
    if (NotificationStore* store = NotificationStore::Instance())
        store->SetChannels(std::move(channels));
    // Set even without a store; CreateNotification tests for the store separately.
    initialized_ = true;
}

std::optional<LocalNotification> NotificationScheduler::CreateNotification() const {
    if (!initialized_ || NotificationStore::Instance() == nullptr) return std::nullopt;
    return LocalNotification{};
}

// A 0 means nothing was kept, whether for want of a store or because Schedule refused the time;
// new ids start at 1.
std::int32_t NotificationScheduler::ScheduleNotification(const LocalNotification& notification) {
    NotificationStore* store = NotificationStore::Instance();
    if (!store) {
        engine::log::Warning("Notifications: no store, '" + notification.title + "' is dropped");
        return 0;
    }
    return store->Schedule(notification);
}

void NotificationScheduler::CancelAllNotifications() {
    if (NotificationStore* store = NotificationStore::Instance()) store->CancelAllScheduled();
}

// Reading does not clear the intent, so repeated calls give the same answer until it is set again.
std::optional<NotificationIntent> NotificationCentre::GetLastNotificationIntent() {
    return lastIntent_;
}

void NotificationCentre::CancelAllDisplayedNotifications() {
    if (NotificationStore* store = NotificationStore::Instance()) store->CancelAllDisplayed();
}

void NotificationCentre::SetLastNotificationIntent(std::optional<NotificationIntent> intent) {
    lastIntent_ = std::move(intent);
}

}  // namespace platform
