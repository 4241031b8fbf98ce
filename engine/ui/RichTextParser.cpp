/*
 * Turns a string into one record per character, each holding the style in force at that point, in
 * a single left-to-right pass. Opening a tag pushes the previous style on a fixed stack and a
 * matching close pops it, so nested styles are restored without being recomputed. Bytes outside
 * known tags go through the UTF-8 decoder, which always moves forward and so lets the loops end.
 * When a known tag is wrong, the partial result is thrown away and the whole string is read again
 * as plain characters.
 */
#include "engine/ui/RichTextParser.h"

#include <charconv>
#include <cctype>

namespace eng {

namespace {

enum class Tag : uint8_t { Color, Size, Bold, Italic };

// Serves both as the style in force and as a stack entry. In a stack entry, tag names the tag that
// was opened, while the other fields hold the style from before it.
struct Open {
    Tag tag;
    Color32 color;
    bool hasColor;
    bool bold;
    float size;
    bool sizeIsFactor;
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool HexColor(std::string_view v, Color32& out) {
    if (v.size() != 7 && v.size() != 9) return false;
    if (v[0] != '#') return false;
    uint8_t parts[4] = {255, 255, 255, 255};
    // Reads two digits per pass: "#FF8000" fills red, green and blue and leaves alpha at 255,
    // while "#FF800080" also sets alpha to 128.
    for (size_t k = 0; k * 2 + 1 < v.size(); ++k) {
        unsigned value = 0;
        auto s = v.substr(1 + k * 2, 2);
        auto [p, ec] = std::from_chars(s.data(), s.data() + 2, value, 16);
        // Both digits must be consumed; "1G" parses as 1 but stops early. out is written only at
        // the end, so a failed attempt leaves the caller's colour as it was.
        if (ec != std::errc() || p != s.data() + 2) return false;
        parts[k] = uint8_t(value);
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// A tag spans text[i] ('<') to the next '>' with no '<' between.
bool TagSpan(std::string_view text, size_t i, size_t& end) {
    for (size_t j = i + 1; j < text.size(); ++j) {
        if (text[j] == '>') {
            end = j;
            return true;
        }
        // A second '<' ends the search, so in "<<b>" the first one becomes text and the second can
        // still open a tag. Line breaks end it too.
        if (text[j] == '<' || text[j] == '\n') return false;
    }
    return false;
}

void Plain(std::string_view text, std::vector<RichChar>& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        RichChar c;
        c.source = uint32_t(i);
        c.codepoint = RichTextParser::DecodeUtf8(text, i);
        out.push_back(c);
    }
}

}  // namespace

// Needs i < s.size(). A bad lead byte, a cut-off sequence or a wrong continuation byte skips just
// one byte, so decoding resumes at the next; a complete sequence with a forbidden value is skipped
// whole.
uint32_t RichTextParser::DecodeUtf8(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + size_t(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1Fu) : len == 3 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((b >> 6) != 0x2) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    i += size_t(len);
    // Smallest code point that needs each length, which rejects overlong forms: C0 80 decodes to
    // 0, below 0x80.
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

bool RichTextParser::NamedColor(std::string_view name, Color32& out) {
    struct Named {
        const char* name;
        Color32 c;
    };
    static const Named kColors[] = {
        {"red", {255, 0, 0, 255}},       {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
        {"yellow", {255, 255, 0, 255}},  {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},
        {"orange", {255, 165, 0, 255}},  {"cyan", {0, 255, 255, 255}},    {"aqua", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}}, {"fuchsia", {255, 0, 255, 255}}, {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},  {"purple", {128, 0, 128, 255}},  {"brown", {165, 42, 42, 255}},
        {"lime", {0, 255, 0, 255}},      {"maroon", {128, 0, 0, 255}},    {"navy", {0, 0, 128, 255}},
        {"olive", {128, 128, 0, 255}},   {"silver", {192, 192, 192, 255}}, {"teal", {0, 128, 128, 255}},
        {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}},
    };
    for (const Named& n : kColors)
        if (EqualsNoCase(name, n.name)) {
            out = n.c;
            return true;
        }
    return false;
}

bool RichTextParser::Parse(std::string_view text, bool rich, std::vector<RichChar>& out) {
    if (!rich) {
        Plain(text, out);
        return true;
    }
    out.clear();
    Open stack[32];
    int depth = 0;
    Open cur{Tag::Bold, {}, false, false, 0, false};
    auto malformed = [&] {
        Plain(text, out);
        return false;
    };

    for (size_t i = 0; i < text.size();) {
        size_t end = 0;
        if (text[i] == '<' && TagSpan(text, i, end)) {
            std::string_view body = text.substr(i + 1, end - i - 1);
            bool closing = !body.empty() && body[0] == '/';
            if (closing) body.remove_prefix(1);
            size_t eq = body.find_first_of("= ");
            std::string_view name = body.substr(0, eq);
            std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
            Tag tag;
            bool known = true;
            if (EqualsNoCase(name, "color"))
                tag = Tag::Color;
            else if (EqualsNoCase(name, "size"))
                tag = Tag::Size;
            else if (EqualsNoCase(name, "b"))
                tag = Tag::Bold;
            else if (EqualsNoCase(name, "i"))
                tag = Tag::Italic;
            else if (EqualsNoCase(name, "sprite") && !closing) {
                // <sprite name=coin> or <sprite name="coin">
                std::string_view v = value;
                while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
                if (v.size() < 5 || !EqualsNoCase(v.substr(0, 5), "name=")) return malformed();
                v = Unquote(v.substr(5));
                if (v.empty()) return malformed();
                RichChar c;
                c.sprite = true;
                c.codepoint = 0xFFFC;
                // The name is stored as an offset, which works because v is still a view into
                // text; a copied string would break the subtraction.
                c.nameStart = uint32_t(v.data() - text.data());
                c.nameLength = uint32_t(v.size());
                c.color = cur.color;
                c.hasColor = cur.hasColor;
                c.size = cur.size;
                c.sizeIsFactor = cur.sizeIsFactor;
                c.source = uint32_t(i);
                out.push_back(c);
                i = end + 1;
                continue;
            } else {
                // Unknown names fall through to the character code below, which emits just the
                // '<'; the rest of the tag follows as ordinary characters.
                known = false;
            }
            if (known) {
                if (closing) {
                    // A close must match the most recent open tag, so "<b><i></b></i>" fails at
                    // "</b>".
                    if (!value.empty() || depth == 0 || stack[depth - 1].tag != tag) return malformed();
                    cur = stack[--depth];
                } else {
                    if (depth == 32) return malformed();
                    Open next = cur;
                    if (tag == Tag::Color) {
                        if (eq == std::string_view::npos || body[eq] != '=') return malformed();
                        value = Unquote(value);
                        if (!HexColor(value, next.color) && !NamedColor(value, next.color)) return malformed();
                        next.hasColor = true;
                    } else if (tag == Tag::Size) {
                        if (eq == std::string_view::npos || body[eq] != '=') return malformed();
                        value = Unquote(value);
                        bool percent = !value.empty() && value.back() == '%';
                        if (percent) value.remove_suffix(1);
                        float v = 0;
                        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
                        // The whole value must be a number, so "20px" fails. The limit applies
                        // before the division: "50%" becomes a factor of 0.5, and "1000%" still
                        // passes as 10.
                        if (ec != std::errc() || p != value.data() + value.size() || v <= 0 || v > 1000) return malformed();
                        next.size = percent ? v / 100.0f : v;
                        next.sizeIsFactor = percent;
                    } else if (!value.empty()) {
                        return malformed();
                    } else if (tag == Tag::Bold) {
                        next.bold = true;
                    }
                    // Tags that change nothing, such as italic, are pushed too, so that their
                    // closing tag finds its match.
                    Open saved = cur;
                    saved.tag = tag;
                    stack[depth++] = saved;
                    cur = next;
                }
                i = end + 1;
                continue;
            }
        }
        RichChar c;
        c.source = uint32_t(i);
        c.codepoint = DecodeUtf8(text, i);
        c.color = cur.color;
        c.hasColor = cur.hasColor;
        c.bold = cur.bold;
        c.size = cur.size;
        c.sizeIsFactor = cur.sizeIsFactor;
        out.push_back(c);
    }
    // A tag left open spoils the whole text, not just the part after it.
    if (depth != 0) return malformed();
    return true;
}

}  // namespace eng
