#pragma once
// The analytics stand-in's storage: DIR/analytics.sqlite with one row per event
// (`events`: id, time, session, name, params as a JSON array of [name, value] in order)
// and one row per user property change (`user_properties`: id, time, session, name,
// value). Every write is a prepared statement with bound values.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DateTime.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class AnalyticsStore {
  public:
    static constexpr std::string_view kFileName = "analytics.sqlite";

    struct EventRow {
        std::int64_t id = 0;
        std::string time;  // engine::DateTime ISO form
        std::int64_t session = 0;
        std::string name;
        nlohmann::json params;  // [[name, value], ...]
    };
    struct PropertyRow {
        std::int64_t id = 0;
        std::string time;
        std::int64_t session = 0;
        std::string name;
        std::string value;
    };

    /// Opens (or creates) DIR/analytics.sqlite. A file whose contents are not a sound
    /// database is moved aside as analytics.sqlite.corrupt (with its journal files) and a new
    /// one is started. A database that cannot be opened otherwise is logged as an error and
    /// the store stays closed: writes are then dropped.
    explicit AnalyticsStore(const std::filesystem::path& directory);
    ~AnalyticsStore();
    AnalyticsStore(const AnalyticsStore&) = delete;
    AnalyticsStore& operator=(const AnalyticsStore&) = delete;

    [[nodiscard]] bool isOpen() const { return db_ != nullptr; }
    /// This app start's session number: 1 for the first start, one more at each start.
    [[nodiscard]] std::int64_t session() const { return session_; }

    /// Throw AnalyticsError when the row cannot be written; nothing happens when closed.
    void AddEvent(engine::DateTime time, std::string_view name, const nlohmann::json& params);
    void AddUserProperty(engine::DateTime time, std::string_view name, std::string_view value);

    /// Every row in the order written (empty when closed).
    [[nodiscard]] std::vector<EventRow> Events() const;
    [[nodiscard]] std::vector<PropertyRow> UserProperties() const;

  private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenResult { Open, Corrupt, Failed };
    [[nodiscard]] OpenResult Open(const std::filesystem::path& file);
    void Close();
    [[nodiscard]] static bool MoveAside(const std::filesystem::path& file);
    [[nodiscard]] Statement Prepare(std::string_view sql) const;
    void Insert(sqlite3_stmt* statement, engine::DateTime time, std::string_view name,
                std::string_view value);
    [[nodiscard]] std::string ErrorText() const;

    std::unique_ptr<sqlite3, DbCloser> db_;
    Statement insertEvent_;
    Statement insertProperty_;
    std::int64_t session_ = 1;
};

}  // namespace platform
