/*
 * Keeps typed settings in a cache in memory and carries the changes to a one-table SQLite file.
 * Opening loads the table into `values`; the getters read just that map, while setters and deletes
 * change it and also note the change in `pending` or `clearAll`. Save writes those notes in one
 * transaction and drops them only after the commit. A damaged file is renamed aside and one fresh
 * start is tried. With a null `db` the store lives in memory and Save merely drops the notes. No
 * lock is taken here, so one store must not be used from two threads at once.
 */
#include "engine/prefs/Preferences.h"

#include "engine/log/Log.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

namespace eng {

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;

// Corrupt makes Open move the file aside and begin a new one; Failed leaves the file where it is
// and makes Open give up.
enum class OpenResult { Ok, Corrupt, Failed };

// Extended codes keep the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
// 0xff = 11, which is SQLITE_CORRUPT.
bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A plain pointer has no destructor, so stores destroyed at program exit can still compare
// themselves with the slot.
Preferences*& CurrentSlot() {
    static Preferences* current = nullptr;
    return current;
}

}  // namespace

struct Preferences::State {
    sqlite3* db = nullptr;  // null: memory only
    // Prepared once: a save runs these every time.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    fs::path file;
    // What the getters see, unsaved changes included. The transparent comparator lets find() take
    // a string_view without building a string.
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, std::optional<Value>, std::less<>> pending;  // nullopt: delete the key
    // The table must be emptied before `pending` is written; the entries in `pending` are then
    // newer than the clear.
    bool clearAll = false;
    std::string error;

    ~State() { Close(); }

    // Statements go first: with one left over, sqlite3_close_v2 would keep the connection open
    // until it is finalized. Finalizing null does nothing, so a state that stopped half-way
    // through OpenFile closes the same way.
    void Close() {
        for (sqlite3_stmt** stmt : {&begin, &commit, &upsert, &remove}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    // Must run before another call on `db`, which could replace the message. Without a connection
    // only the generic text of the code is left.
    OpenResult Fail(int rc) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    }

    // Runs SQL with no parameters; `firstText` gets the first column of the first row, if any.
    int Exec(const char* sql, std::string* firstText = nullptr) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
        bool first = true;
        // Steps to the end even when just the first text is wanted, so an error after the first
        // row still reaches the caller.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            if (first && firstText) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                *firstText = text ? reinterpret_cast<const char*>(text) : "";
            }
            first = false;
        }
        sqlite3_finalize(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Early returns close nothing themselves; the destructor of the state releases whatever was
    // opened by then.
    OpenResult OpenFile() {
        // NOMUTEX leaves out SQLite's own lock on the connection, so calls on it must not overlap.
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) return Fail(rc);
        sqlite3_extended_result_codes(db, 1);
        // Until the store has passed its checks, closing must not checkpoint: a -wal that belongs
        // to another file would be written into this one and the evidence deleted with it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

        std::string mode;
        if ((rc = Exec("PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return Fail(rc);
        if (mode != "wal") {
            error = "the journal cannot be switched to WAL (" + mode + ")";
            return OpenResult::Failed;
        }
        // In WAL mode NORMAL keeps every commit across a crash of the game; only a power cut may
        // roll back the newest ones, and the file stays whole either way.
        if ((rc = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return Fail(rc);
        std::string check;
        if ((rc = Exec("PRAGMA quick_check", &check)) != SQLITE_OK) return Fail(rc);
        // A sound file gives the single row "ok"; otherwise the first row names a problem and
        // becomes the logged reason.
        if (check != "ok") {
            error = "integrity check: " + check;
            return OpenResult::Corrupt;
        }
        // `value` has no declared type, so SQLite keeps each value as it was bound: the int 2
        // comes back as an integer and the float 2.0 as a float. Load relies on this to restore
        // the type.
        rc = Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        if (rc != SQLITE_OK) return Fail(rc);
        if (OpenResult r = Load(); r != OpenResult::Ok) return r;

        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&upsert, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
            {&remove, "DELETE FROM prefs WHERE key = ?1"},
        };
        for (const auto& [stmt, sql] : statements) {
            rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            if (rc != SQLITE_OK) return Fail(rc);
        }
        // The store has passed its checks, so closing may again copy the -wal into the file.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return OpenResult::Ok;
    }

    // Leaves `pending` alone, since what is read here is saved already. An unusable value is
    // skipped with a warning but stays in the file until its key is set or deleted, or everything
    // is cleared.
    OpenResult Load() {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
        // A database of some other shape is not ours to read: treat it like damage and keep it aside.
        if ((rc & 0xff) == SQLITE_ERROR) {
            error = sqlite3_errmsg(db);
            return OpenResult::Corrupt;
        }
        if (rc != SQLITE_OK) return Fail(rc);
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
            switch (sqlite3_column_type(stmt, 1)) {
                case SQLITE_INTEGER: {
                    sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
                    // For example 3000000000 is above 2147483647 and would become a different
                    // number in the cast.
                    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                        Log::Warning("Prefs", "key \"{}\" holds {}, too large for an int; ignored", key, v);
                    } else {
                        values[key] = static_cast<int>(v);
                    }
                    break;
                }
                case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(stmt, 1)); break;
                case SQLITE_TEXT: {
                    // The length is asked for after the text, and is used instead of a terminator,
                    // so a string with a zero byte inside keeps its tail.
                    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                    values[key] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
                    break;
                }
                default: Log::Warning("Prefs", "key \"{}\" holds no int, float or string; ignored", key); break;
            }
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) return Fail(rc);
        return OpenResult::Ok;
    }

    // The reset makes the prepared statement ready for its next run. Clearing the bindings drops
    // the pointers into `pending`, which were bound without a copy.
    bool Step(sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    }

    // Runs inside the transaction opened by Save and stops at the first failure. The clear comes
    // first: after DeleteAll and SetInt("a", 1) the table holds just a = 1, while the other order
    // would lose it.
    bool WritePending() {
        if (clearAll && Exec("DELETE FROM prefs") != SQLITE_OK) return false;
        for (const auto& [key, value] : pending) {
            sqlite3_stmt* stmt = value ? upsert : remove;
            // SQLITE_STATIC means SQLite makes no copy; the key and value stay unchanged in
            // `pending` until Step has run.
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (value) {
                if (auto* i = std::get_if<int>(&*value)) {
                    sqlite3_bind_int(stmt, 2, *i);
                } else if (auto* f = std::get_if<float>(&*value)) {
                    // Every float fits a double exactly, so the cast back in Load gives the same
                    // number.
                    sqlite3_bind_double(stmt, 2, *f);
                } else {
                    const auto& s = std::get<std::string>(*value);
                    sqlite3_bind_text(stmt, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
                }
            }
            if (!Step(stmt)) return false;
        }
        return true;
    }
};

namespace {

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

// "<file>.corrupt", or "<file>.corrupt.N" when an older one (or its -wal) is already there.
fs::path AsideName(const fs::path& file) {
    std::error_code ec;
    auto taken = [&ec](const fs::path& p) { return fs::exists(p, ec) || fs::exists(WithSuffix(p, "-wal"), ec); };
    fs::path aside = WithSuffix(file, ".corrupt");
    for (int n = 1; taken(aside); ++n) aside = WithSuffix(file, (".corrupt." + std::to_string(n)).c_str());
    return aside;
}

// The write-ahead log goes along: left beside a fresh file, SQLite would replay it into it.
bool MoveAside(const fs::path& file, fs::path& aside) {
    aside = AsideName(file);
    std::error_code ec;
    // The main file goes first: if this fails, its log is still beside it and nothing has changed.
    fs::rename(file, aside, ec);
    if (ec) {
        Log::Error("Prefs", "cannot move the damaged {} aside: {}", file.string(), ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path from = WithSuffix(file, suffix);
        if (fs::exists(from, ec)) fs::rename(from, WithSuffix(aside, suffix), ec);
        if (ec) {
            Log::Error("Prefs", "cannot move {} aside: {}", from.string(), ec.message());
            return false;
        }
    }
    // The -shm is just an index that SQLite rebuilds from the log, so it is not worth keeping.
    fs::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

// SQLite quietly deletes a -wal beside a missing or empty store, and quietly begins an empty store
// in a zero-length file; neither may pass unseen. False when an orphan -wal cannot be moved.
bool NoteEmptyStore(const fs::path& file) {
    std::error_code ec;
    bool present = fs::exists(file, ec);
    uintmax_t size = present ? fs::file_size(file, ec) : 0;
    // A file that cannot be examined is left for OpenFile, whose error Open then logs.
    if (ec || size > 0) return true;
    fs::path wal = WithSuffix(file, "-wal");
    uintmax_t walSize = fs::exists(wal, ec) ? fs::file_size(wal, ec) : 0;
    if (!ec && walSize > 0) {
        // Only the log is moved, under the name it would have beside a damaged store, such as
        // "prefs.corrupt-wal" for "prefs".
        fs::path aside = WithSuffix(AsideName(file), "-wal");
        fs::rename(wal, aside, ec);
        if (ec) {
            Log::Error("Prefs", "cannot move the write-ahead log {} aside: {}", wal.string(), ec.message());
            return false;
        }
        Log::Warning("Prefs", "preferences {} are {} but a write-ahead log is there; kept as {} and starting afresh",
                     file.string(), present ? "empty" : "missing", aside.string());
    } else if (present) {
        Log::Warning("Prefs", "preferences {} are empty (0 bytes); starting afresh", file.string());
    }
    return true;
}

}  // namespace

std::unique_ptr<Preferences> Preferences::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("Prefs", "cannot open preferences {}: {}", file.string(), ec.message());
        return nullptr;
    }
    if (!NoteEmptyStore(file)) return nullptr;
    auto state = std::make_unique<State>();
    state->file = file;
    OpenResult result = state->OpenFile();
    // Retried once: a second Corrupt ends in the error below.
    if (result == OpenResult::Corrupt) {
        std::string why = state->error;
        // Replacing the state closes the damaged database before its files are renamed. The reason
        // is copied out first because it dies with the old state.
        state = std::make_unique<State>();
        state->file = file;
        fs::path aside;
        // If the old file cannot be moved, opening fails rather than writing over it.
        if (!MoveAside(file, aside)) return nullptr;
        const char* withWal = fs::exists(WithSuffix(aside, "-wal"), ec) ? " with its -wal" : "";
        Log::Error("Prefs", "preferences {} are damaged ({}); kept as {}{} and starting afresh", file.string(), why,
                   aside.string(), withWal);
        result = state->OpenFile();
    }
    if (result != OpenResult::Ok) {
        Log::Error("Prefs", "cannot open preferences {}: {}", file.string(), state->error);
        return nullptr;
    }
    return std::unique_ptr<Preferences>(new Preferences(std::move(state)));
}

std::unique_ptr<Preferences> Preferences::InMemory() {
    return std::unique_ptr<Preferences>(new Preferences(std::make_unique<State>()));
}

Preferences::Preferences(std::unique_ptr<State> s) : state(std::move(s)) {}

// Leaves the slot first, so Current() no longer hands out a store that is going away. A failed
// save here is just logged, and its changes are lost.
Preferences::~Preferences() {
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
    if (HasUnsavedChanges()) Save();
}

bool Preferences::HasKey(std::string_view key) const { return state->values.find(key) != state->values.end(); }

// Types are not converted: after SetFloat("a", 2), GetInt("a", 5) returns 5.
int Preferences::GetInt(std::string_view key, int def) const {
    auto it = state->values.find(key);
    if (it == state->values.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
    auto it = state->values.find(key);
    if (it == state->values.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
    auto it = state->values.find(key);
    if (it == state->values.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

// Replaces a value of another type too. `pending` holds one entry for each key, so the last change
// before a save wins.
void Preferences::SetInt(std::string_view key, int value) {
    std::string k(key);
    state->values[k] = value;
    state->pending[std::move(k)] = Value(value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        Log::Warning("Prefs", "SetFloat(\"{}\") with NaN ignored", key);
        return;
    }
    std::string k(key);
    state->values[k] = value;
    state->pending[std::move(k)] = Value(value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    std::string k(key);
    state->values[k] = std::string(value);
    state->pending[std::move(k)] = Value(std::string(value));
}

// The deletion is noted even when the cache lacks the key, because the file may hold a value that
// Load skipped.
void Preferences::DeleteKey(std::string_view key) {
    auto it = state->values.find(key);
    if (it != state->values.end()) state->values.erase(it);
    state->pending[std::string(key)] = std::nullopt;
}

// Earlier changes are dropped since the clear covers them. The flag alone counts as unsaved, even
// when the cache was empty.
void Preferences::DeleteAll() {
    state->values.clear();
    state->pending.clear();
    state->clearAll = true;
}

bool Preferences::HasUnsavedChanges() const { return state->clearAll || !state->pending.empty(); }

bool Preferences::Save() {
    if (!HasUnsavedChanges()) return true;
    State& s = *state;
    if (s.db) {
        // BEGIN IMMEDIATE takes the write lock at once, so another writer is met here and not
        // half-way through. Each step runs only if the one before succeeded.
        bool ok = s.Step(s.begin) && s.WritePending() && s.Step(s.commit);
        if (!ok) {
            // The message is read before ROLLBACK, which would replace it.
            Log::Error("Prefs", "cannot save preferences to {}: {}", s.file.string(), sqlite3_errmsg(s.db));
            // Autocommit is off only while a transaction is open; it is on when BEGIN failed or
            // SQLite has already rolled back by itself.
            if (!sqlite3_get_autocommit(s.db)) s.Exec("ROLLBACK");
            return false;
        }
    }
    s.pending.clear();
    s.clearAll = false;
    return true;
}

// The fallback is made once and stays in the slot until SetCurrent replaces it. After
// SetCurrent(nullptr) the same one returns, with its earlier values. The reference is valid only
// while that store lives.
Preferences& Preferences::Current() {
    Preferences*& current = CurrentSlot();
    if (!current) {
        static std::unique_ptr<Preferences> fallback = InMemory();
        Log::Warning("Prefs", "no preference store is set; using one in memory that is never saved");
        current = fallback.get();
    }
    return *current;
}

void Preferences::SetCurrent(Preferences* store) { CurrentSlot() = store; }

}  // namespace eng
