#pragma once
// The texts of the current language by key, built from the multilingual table. Static: every
// screen reads it through LanguageManager::GetText. The state is dropped with the plain
// singletons (SingletonRegistry), so a restarted engine starts without a language.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class MultilingualExcelData;

class TextTable {
public:
    // The table the texts come from; a different table is read again at the next SetLanguage.
    static void SetTable(std::shared_ptr<const MultilingualExcelData> table);
    // Rebuilds the texts when code differs from the current code (or the table changed).
    static void SetLanguage(std::string_view code);
    static const std::string& GetLanguage();
    // The text of key, or key + "  [" + code + "] No text defined !".
    static std::string GetText(std::string_view key);
    // The text of key when the current language has it.
    static const std::string* FindText(std::string_view key);
    // How often the texts were rebuilt (tests).
    static uint32_t RebuildCount();

private:
    struct State;
    static State& Current();
    static void Rebuild(State& state);
};
