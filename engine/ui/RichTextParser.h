#pragma once
// Splits UI text into characters with their style. Tags: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name>, <size=N> (or N%), <b>, <i> (kept, drawn upright), each closed by </tag>, and
// the self-closing <sprite name=...>. A '<' that starts no known tag is text. Text whose tags do
// not nest or close, or carry a bad value, is malformed and is kept as plain text, tags and all.

#include "engine/ui/VertexHelper.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

struct RichChar {
    uint32_t codepoint = 0;
    Color32 color;
    bool hasColor = false;
    bool bold = false;
    float size = 0;           // 0: the text's own size; else absolute, or a factor when sizeIsFactor
    bool sizeIsFactor = false;
    bool sprite = false;      // an inline sprite; its name is source[nameStart, nameStart + nameLength)
    uint32_t nameStart = 0, nameLength = 0;
    uint32_t source = 0;      // byte offset in the source text
};

class RichTextParser {
public:
    // Fills out; false when the text was malformed (out then holds it as plain text).
    static bool Parse(std::string_view text, bool rich, std::vector<RichChar>& out);
    // A named colour of the rich-text tags (red, yellow, ...), false when unknown.
    static bool NamedColor(std::string_view name, Color32& out);
    // Decodes one UTF-8 sequence at text[i], advancing i; bad bytes give U+FFFD.
    static uint32_t DecodeUtf8(std::string_view text, size_t& i);
};

}  // namespace eng
