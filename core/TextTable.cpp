/*
 * Holds the texts of one language in a state created on first use and answers lookups by key from
 * it. SetTable only stores the table and marks it changed; the next SetLanguage rebuilds the
 * texts, even for the same code. So a caller sets the table first and the language after it, and
 * until then lookups go on answering from the previous texts.
 */
#include "core/TextTable.h"

#include "core/Debugger.h"
#include "core/SingletonRegistry.h"
#include "data/MultilingualExcelData.h"

#include <map>
#include <utility>

struct TextTable::State {
    std::string code;
    std::map<std::string, std::string, std::less<>> texts;
    std::shared_ptr<const MultilingualExcelData> table;
    bool tableChanged = false;
    uint32_t rebuilds = 0;
};

TextTable::State& TextTable::Current() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        SingletonRegistry::Track([] { state.reset(); });
    }
    return *state;
}

void TextTable::SetTable(std::shared_ptr<const MultilingualExcelData> table) {
    State& s = Current();
    if (table == s.table) return;
    s.table = std::move(table);
    s.tableChanged = true;
}

void TextTable::SetLanguage(std::string_view code) {
    State& s = Current();
    if (code == s.code && !s.tableChanged) return;
    s.code = std::string(code);
    Rebuild(s);
}

const std::string& TextTable::GetLanguage() { return Current().code; }

std::string TextTable::GetText(std::string_view key) {
    if (const std::string* text = FindText(key)) return *text;
    std::string missing(key);
    missing += "  [";
    missing += Current().code;
    missing += "] No text defined !";
    return missing;
}

// The pointer leads into the map and holds only until the next rebuild clears it, so copy the text
// rather than keep the pointer.
const std::string* TextTable::FindText(std::string_view key) {
    const State& s = Current();
    auto it = s.texts.find(key);
    return it == s.texts.end() ? nullptr : &it->second;
}

uint32_t TextTable::RebuildCount() { return Current().rebuilds; }

void TextTable::Rebuild(State& s) {
    ++s.rebuilds;
    s.tableChanged = false;
    // Cleared before the checks below, so a missing table or the code "CN" leaves no texts and
    // GetText answers every key with its missing-text line.
    s.texts.clear();
    if (!s.table) {
        Debugger::LogError("没有多语言数据!!!");
        return;
    }
    if (s.code == "CN") {
        Debugger::LogWarning("中文TODO====暂不支持!" + s.code);
        return;
    }
    using Column = std::string MultilingualExcelItem::*;
    static constexpr std::pair<std::string_view, Column> kColumns[] = {
        {"US", &MultilingualExcelItem::us_value}, {"BR", &MultilingualExcelItem::br_value},
        {"TR", &MultilingualExcelItem::tr_value}, {"ES", &MultilingualExcelItem::es_value},
        {"IN", &MultilingualExcelItem::in_value},
    };
    Column column = nullptr;
    for (const auto& [code, member] : kColumns)
        if (code == s.code) column = member;
    // An unknown language keeps every key with an empty text; one line says so, not one per row.
    if (!column) Debugger::LogWarning("缺== " + s.code);
    for (const MultilingualExcelItem& row : s.table->items) {
        // For an unknown code FindText then answers a pointer to an empty string, not null, so
        // GetText gives an empty text.
        auto [it, added] = s.texts.emplace(row.dic_key, column ? row.*column : std::string());
        if (!added) Debugger::LogWarning("multilingual key repeated, the first row is kept: " + row.dic_key);
    }
}
