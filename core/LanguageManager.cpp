/*
 * Settles on one language code and passes it with the text table to TextTable, where GetText then
 * looks keys up. ReadDeviceCountry leads to ChooseLanguage, which ends in Init, the one place that
 * sets the code. A table given through SetMultilingualTable has to arrive before Init, which
 * otherwise loads one itself.
 */
#include "core/LanguageManager.h"

#include "core/Debugger.h"
#include "core/TextTable.h"
#include "data/MultilingualExcelData.h"
#include "engine/system/SystemInfo.h"

#include <cctype>

namespace {

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative char values, which bytes
    // outside ASCII can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

struct LanguageRule {
    std::string_view code;    // also the region that picks it
    std::string_view language;  // ISO 639-1 system language that picks it
    std::string_view legacyLanguage;
};

// In order: the first rule whose region or language matches wins.
constexpr LanguageRule kRules[] = {
    {"BR", "pt", ""},
    {"TR", "tr", ""},
    {"ES", "es", ""},
    {"IN", "id", "in"},  // Indonesian; "in" is its old code
};

}  // namespace

std::string LanguageManager::PickLanguage(std::string_view region, std::string_view systemLanguage) {
    for (const LanguageRule& rule : kRules) {
        // Without the empty check, an empty system language would equal the first rule's empty
        // legacy code and pick "BR".
        bool byLanguage = SameText(systemLanguage, rule.language) ||
                          (!rule.legacyLanguage.empty() && SameText(systemLanguage, rule.legacyLanguage));
        // Rule order outranks region: region "ES" with language "pt" gives "BR", because the first
        // rule already matches by language.
        if (SameText(region, rule.code) || byLanguage) return std::string(rule.code);
    }
    return "US";
}

void LanguageManager::ReadDeviceCountry() {
    // This value serves the log and deviceCountry(); ChooseLanguage asks SystemInfo for the region
    // itself.
    country = deviceCountrySource ? deviceCountrySource() : eng::SystemInfo::Country();
    Debugger::Log("地区=====" + country);
    ChooseLanguage();
}

std::string LanguageManager::KnownCode(std::string_view text) {
    for (std::string_view known : kCodes)
        if (SameText(text, known)) return std::string(known);
    return {};
}

void LanguageManager::ChooseLanguage() {
    if (!languageOverride.empty()) {
        Init(languageOverride);
        return;
    }
    Init(PickLanguage(eng::SystemInfo::Country(), eng::SystemInfo::Language()));
}

void LanguageManager::Init(std::string_view languageCode) {
    code = std::string(languageCode);
    if (!multilingual) multilingual = MultilingualExcelData::Load();
    // Table and language must both be set before the atlasTag lookup below, which reads through
    // them.
    TextTable::SetTable(multilingual);
    TextTable::SetLanguage(code);
    // A table without the key keeps the tag the pictures already use.
    if (const std::string* tag = TextTable::FindText("atlasTag"))
        atlasTag = *tag;
    else
        Debugger::LogWarning("no \"atlasTag\" text for " + code + "; the atlas tag stays " + atlasTag);
}

std::string LanguageManager::GetText(std::string_view key) const { return TextTable::GetText(key); }
