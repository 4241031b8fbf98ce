#pragma once
// The language of every text the player sees, chosen once at start-up from the phone's region and
// system language, and the lookup every screen uses.
//
//   LanguageManager::Instance().ReadDeviceCountry();                // start-up: country, language
//   title->SetText(LanguageManager::Instance().GetText("gameover_title"));

#include "core/Singleton.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class MultilingualExcelData;

class LanguageManager : public Singleton<LanguageManager> {
public:
    // The language codes, in the order of LanguageCode (US 0, BR 1, TR 2, ES 3, IN 4).
    static constexpr std::array<std::string_view, 5> kCodes = {"US", "BR", "TR", "ES", "IN"};

    // The atlas tag of the current language's pictures ("us" until the first Init).
    static inline std::string atlasTag = "us";
    // Where a bound Java bridge reads the phone's country; unset, it comes from the locale.
    static inline std::function<std::string()> deviceCountrySource;
    // A code from the command line (--lang) that ChooseLanguage takes over the device's choice.
    static inline std::string languageOverride;

    // Reads and logs the device country, then chooses the language.
    void ReadDeviceCountry();
    // Picks the code from the region and system language (or takes languageOverride) and
    // initialises with it.
    void ChooseLanguage();
    void Init(std::string_view code);
    std::string GetText(std::string_view key) const;

    const std::string& currentCode() const { return code; }
    const std::string& deviceCountry() const { return country; }

    // The table Init hands to TextTable (the core configuration's); without one Init loads the
    // shipped table itself.
    void SetMultilingualTable(std::shared_ptr<const MultilingualExcelData> table) { multilingual = std::move(table); }

    // First match wins: region BR or Portuguese -> "BR", TR or Turkish -> "TR", ES or Spanish ->
    // "ES", IN or Indonesian -> "IN", else "US". Region and language codes in any case.
    static std::string PickLanguage(std::string_view region, std::string_view systemLanguage);
    // The code in kCodes matching text in any case, or empty.
    static std::string KnownCode(std::string_view text);

private:
    friend class Singleton<LanguageManager>;
    LanguageManager() = default;

    std::string code;
    std::string country;
    std::shared_ptr<const MultilingualExcelData> multilingual;
};
