#pragma once
// Saved key -> int / float / string values. Reads and writes go to a cache at once; Save() writes
// the changed keys to SQLite in one transaction, so a crash keeps the last completed save whole.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Preferences {
public:
    // nullptr (and an error line) when the file cannot be opened. A corrupt file is moved aside to
    // "<file>.corrupt" and a fresh store begins in its place.
    static std::unique_ptr<Preferences> Open(const std::filesystem::path& file);
    // Kept in memory only; Save() always succeeds.
    static std::unique_ptr<Preferences> InMemory();

    // Saves what is still unsaved.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool HasKey(std::string_view key) const;
    // A key missing or holding another type answers the default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    void SetInt(std::string_view key, int value);
    // NaN is refused (logged): it cannot be stored.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // false (and logged) when the write failed; the changes stay pending for the next Save().
    bool Save();
    bool HasUnsavedChanges() const;

    // The store the game reads and writes; an unsaved memory store (with a warning) until one is set.
    static Preferences& Current();
    // Not owned; a store being destroyed unsets itself.
    static void SetCurrent(Preferences* store);

private:
    struct State;
    explicit Preferences(std::unique_ptr<State> state);

    std::unique_ptr<State> state;
};

}  // namespace eng
