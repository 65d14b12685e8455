/*
 * Keeps analytics events and user property changes in a SQLite file, one appended row each. The
 * constructor opens the file, creates missing tables, prepares the two insert statements and works
 * out the session number; if the contents are damaged, it renames the file and tries once more.
 * Both Add methods end in Insert, which reuses a prepared statement, while the readers prepare a
 * new one at each call. An empty db_ is the closed state: writes then do nothing and reads return
 * no rows.
 */
#include "platform/services/AnalyticsStore.h"

#include <sqlite3.h>

#include "engine/Log.h"
#include "platform/host/Host.h"
#include "platform/services/AnalyticsService.h"

namespace platform {

namespace {
// Write-ahead logging keeps a write to one short append, so an event costs the frame little,
// and lets the sqlite3 tool read the file while the game runs.
constexpr std::string_view kSchema =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, time TEXT NOT "
    "NULL, session INTEGER NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS user_properties (id INTEGER PRIMARY KEY AUTOINCREMENT, time "
    "TEXT NOT NULL, session INTEGER NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);";
// The four parameters stand in the same order here and in kInsertProperty, which is what lets
// Insert() fill either statement.
constexpr std::string_view kInsertEvent =
    "INSERT INTO events (time, session, name, params) VALUES (?1, ?2, ?3, ?4)";
constexpr std::string_view kInsertProperty =
    "INSERT INTO user_properties (time, session, name, value) VALUES (?1, ?2, ?3, ?4)";
// Looks in both tables, so a start that recorded only properties counts too; COALESCE turns the
// NULL of two empty tables into 0.
constexpr std::string_view kLastSession =
    "SELECT COALESCE(MAX(session), 0) FROM (SELECT session FROM events UNION ALL "
    "SELECT session FROM user_properties)";
// A busy database (another reader such as the sqlite3 tool) is waited for this long.
constexpr int kBusyTimeoutMs = 2000;

// SQLite hands out a null pointer for an SQL NULL, and a std::string must not be built from one,
// so it becomes an empty text.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary such as the result
// of ToIso() may be gone before the statement runs. The explicit length is needed because a
// string_view need not end in a zero.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}
}  // namespace

// sqlite3_close refuses to close a connection that still has unfinalized statements, so they must
// all be gone before this runs.
void AnalyticsStore::DbCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void AnalyticsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

AnalyticsStore::AnalyticsStore(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / kFileName;
    OpenResult opened = Open(file);
    if (opened == OpenResult::Corrupt) {
        // The connection has to let go of the file and its journals before they are renamed.
        Close();
        // There is a single retry: if the new file fails as well, the store ends up closed.
        if (MoveAside(file)) opened = Open(file);
    }
    // A failed Open() can leave a connection in db_, and isOpen() looks only at that pointer.
    if (opened != OpenResult::Open) Close();
}

void AnalyticsStore::Close() {
    insertEvent_.reset();
    insertProperty_.reset();
    db_.reset();
}

// Gives false when the database file itself could not be renamed; the caller then does not try to
// open it again.
bool AnalyticsStore::MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        engine::log::Error("Analytics: cannot move " + file.string() + " aside (" + ec.message() +
                           "); events are not kept this run");
        return false;
    }
    // The journal files belong to the old database: they go with it, under its new name.
    for (const char* journal : {"-wal", "-shm"}) {
        // += extends the file name without adding a separator: "analytics.sqlite" gives
        // "analytics.sqlite-wal", which moves to "analytics.sqlite.corrupt-wal".
        std::filesystem::path from = file, to = aside;
        from += journal;
        to += journal;
        std::error_code ignored;
        if (std::filesystem::exists(from, ignored)) std::filesystem::rename(from, to, ignored);
    }
    engine::log::Error("Analytics: moved " + file.string() + " to " + aside.string() +
                       " and started a new database");
    return true;
}

AnalyticsStore::~AnalyticsStore() {
    // Statements go before the connection they belong to.
    insertEvent_.reset();
    insertProperty_.reset();
}

AnalyticsStore::OpenResult AnalyticsStore::Open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Ownership is taken before rc is checked: SQLite usually returns a handle even when opening
    // fails, and that handle must be closed and also holds the error text.
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        engine::log::Error("Analytics: cannot open " + file.string() + ": " + ErrorText());
        return OpenResult::Failed;
    }
    // Set before the schema runs, since that is the first step that can meet another program's
    // lock.
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    char* error = nullptr;
    // SQLite reads the file lazily, so contents that are not a database show up here and not in
    // sqlite3_open_v2.
    const int schema = sqlite3_exec(db_.get(), std::string(kSchema).c_str(), nullptr, nullptr, &error);
    if (schema != SQLITE_OK) {
        engine::log::Error("Analytics: " + file.string() +
                           " is not a usable database: " + (error ? error : "unknown error"));
        sqlite3_free(error);
        // Damaged contents are moved aside; anything else (locked, read-only, a full disk)
        // says nothing about the file and leaves it alone.
        const int primary = schema & 0xff;
        // The low byte of a result code is its primary code, so extended variants are recognized
        // too: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT.
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenResult::Corrupt
                                                                     : OpenResult::Failed;
    }
    insertEvent_ = Prepare(kInsertEvent);
    insertProperty_ = Prepare(kInsertProperty);
    const Statement last = Prepare(kLastSession);
    // CREATE TABLE IF NOT EXISTS accepts an existing table whatever its columns are, so a mismatch
    // appears only when the statements are prepared. That counts as Failed, not Corrupt, and the
    // file stays where it is.
    if (!insertEvent_ || !insertProperty_ || !last) {
        engine::log::Error("Analytics: " + file.string() +
                           " has unexpected tables: " + ErrorText());
        return OpenResult::Failed;
    }
    // With empty tables the query gives 0 and this start is session 1; with 7 as the highest
    // stored number it is session 8.
    if (sqlite3_step(last.get()) == SQLITE_ROW) session_ = sqlite3_column_int64(last.get(), 0) + 1;
    return OpenResult::Open;
}

// An empty Statement means the SQL could not be compiled; ErrorText() has the reason until the
// next call on the connection.
AnalyticsStore::Statement AnalyticsStore::Prepare(std::string_view sql) const {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                           nullptr) != SQLITE_OK)
        return Statement();
    return Statement(statement);
}

// SQLite leaves the connection null only when it could not allocate one, hence the fixed text.
std::string AnalyticsStore::ErrorText() const {
    return db_ ? sqlite3_errmsg(db_.get()) : "out of memory";
}

void AnalyticsStore::Insert(sqlite3_stmt* statement, engine::DateTime time, std::string_view name,
                            std::string_view value) {
    // A statement that has been stepped refuses new bindings until it is reset; clearing them
    // keeps values of the previous row from carrying over.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    BindText(statement, 1, time.ToIso());
    sqlite3_bind_int64(statement, 2, session_);
    BindText(statement, 3, name);
    BindText(statement, 4, value);
    const int rc = sqlite3_step(statement);
    // Resetting at once ends the write instead of leaving the statement active until the next
    // insert. After a failed step sqlite3_reset reports the same error again, so ErrorText() still
    // describes it.
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE)
        throw AnalyticsError("cannot write '" + std::string(name) + "': " + ErrorText());
    host::DataFolderWritten();
}

void AnalyticsStore::AddEvent(engine::DateTime time, std::string_view name,
                              const nlohmann::json& params) {
    if (isOpen()) Insert(insertEvent_.get(), time, name, params.dump());
}

void AnalyticsStore::AddUserProperty(engine::DateTime time, std::string_view name,
                                     std::string_view value) {
    if (isOpen()) Insert(insertProperty_.get(), time, name, value);
}

std::vector<AnalyticsStore::EventRow> AnalyticsStore::Events() const {
    std::vector<EventRow> rows;
    if (!isOpen()) return rows;
    const Statement s = Prepare("SELECT id, time, session, name, params FROM events ORDER BY id");
    // Any result other than a row ends the loop, so an error midway returns the rows read up to
    // then.
    while (s && sqlite3_step(s.get()) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int64(s.get(), 0), ColumnText(s.get(), 1),
                        sqlite3_column_int64(s.get(), 2), ColumnText(s.get(), 3),
                        nlohmann::json::parse(ColumnText(s.get(), 4), nullptr, false)});
    }
    return rows;
}

std::vector<AnalyticsStore::PropertyRow> AnalyticsStore::UserProperties() const {
    std::vector<PropertyRow> rows;
    if (!isOpen()) return rows;
    const Statement s =
        Prepare("SELECT id, time, session, name, value FROM user_properties ORDER BY id");
    while (s && sqlite3_step(s.get()) == SQLITE_ROW) {
        rows.push_back({sqlite3_column_int64(s.get(), 0), ColumnText(s.get(), 1),
                        sqlite3_column_int64(s.get(), 2), ColumnText(s.get(), 3),
                        ColumnText(s.get(), 4)});
    }
    return rows;
}

}  // namespace platform
