/*
 * Parses JSON text into a document while limiting its depth and tracking where the parser is.
 * ParseJson feeds the text through nlohmann's event parser into BoundedDom, whose stack holds the
 * containers still open. Values go through Place into the innermost container, Open and Close grow
 * and shrink the stack, and an event that answers false stops the parse. Fail turns the stack into
 * a path and lets JsonWhere word the message.
 */
#include "engine/asset/JsonRead.h"

#include <vector>

namespace eng {

namespace {

// Builds the document as nlohmann's own DOM reader does, keeping the path to the value being
// read so a failure can say where it is.
template <class J>
class BoundedDom final : public nlohmann::json_sax<J> {
public:
    using number_integer_t = typename J::number_integer_t;
    using number_unsigned_t = typename J::number_unsigned_t;
    using number_float_t = typename J::number_float_t;
    using string_t = typename J::string_t;
    using binary_t = typename J::binary_t;

    BoundedDom(J& root, std::string_view source) : root(root), source(source) {}

    std::string error;

    bool null() override { return Add(J(nullptr)); }
    bool boolean(bool v) override { return Add(J(v)); }
    bool number_integer(number_integer_t v) override { return Add(J(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Add(J(v)); }
    bool number_float(number_float_t v, const string_t&) override { return Add(J(v)); }
    bool string(string_t& v) override { return Add(J(std::move(v))); }
    bool binary(binary_t& v) override { return Add(J(std::move(v))); }

    bool start_object(std::size_t) override { return Open(J::value_t::object); }
    bool start_array(std::size_t) override { return Open(J::value_t::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Makes the member at once as null and remembers its address for the value that follows. A
    // repeated key finds the same member, so the last value wins.
    bool key(string_t& k) override {
        Level& top = stack.back();
        top.key = k;
        slot = &(*top.value)[k];
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) override {
        std::string what;
        // Id 406 is nlohmann's error for a number too large to store, such as 1e400; the token
        // says more there than a byte position.
        if (ex.id == 406)
            what = "number " + token + " is out of range";
        else
            what = "malformed JSON at byte " + std::to_string(position) + " (" + ex.what() + ")";
        Fail(what);
        return false;
    }

private:
    struct Level {
        // Points into the document under construction. It stays valid because a container gets no
        // new elements while one of its children is open, even where elements sit in a vector that
        // may move them.
        J* value;
        std::string key;  // objects: the key being read
    };

    J& root;
    std::string_view source;
    std::vector<Level> stack;
    J* slot = nullptr;  // where an object's next value goes

    // Returns where the value now lives, so Open can push that address. With nothing open, the
    // value is the whole document.
    J* Place(J&& v) {
        if (stack.empty()) {
            root = std::move(v);
            return &root;
        }
        J& top = *stack.back().value;
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        *slot = std::move(v);
        return slot;
    }

    bool Add(J&& v) {
        Place(std::move(v));
        return true;
    }

    bool Open(typename J::value_t type) {
        // Tested before the push: 512 nested containers pass and the 513th fails. Plain values do
        // not count.
        if (stack.size() >= kMaxJsonDepth) {
            Fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
            return false;
        }
        J* v = Place(J(type));
        stack.push_back({v, {}});
        return true;
    }

    bool Close() {
        stack.pop_back();
        return true;
    }

    void Fail(const std::string& what) {
        // The path runs to the innermost open container; its pending key (or next index) is the key.
        std::string path, key;
        // With "objects", index 0, "children", index 2 and "x" on the stack, the path becomes
        // objects[0].children[2] and the key x. A value failing directly in an array is not yet
        // added, so the array's size is its index.
        for (size_t i = 0; i < stack.size(); ++i) {
            const Level& level = stack[i];
            std::string step = level.value->is_array() ? "[" + std::to_string(level.value->size()) + "]" : level.key;
            if (i + 1 == stack.size()) {
                key = step;
            } else if (level.value->is_array()) {
                // An array's open element is its last one.
                path += "[" + std::to_string(level.value->size() - 1) + "]";
            } else {
                if (!path.empty()) path += '.';
                path += level.key;
            }
        }
        error = JsonWhere(source, path, key, what);
    }
};

}  // namespace

std::string JsonWhere(std::string_view source, std::string_view path, std::string_view key, std::string_view what) {
    std::string out(source);
    out += ": ";
    if (!path.empty()) {
        // A path hundreds of levels deep is cut in the middle, so the line stays readable.
        constexpr size_t kEnds = 60;
        out += "at '";
        // 123 characters is the longest path kept whole, the same length as a cut one: 60 + 3 +
        // 60.
        if (path.size() > 2 * kEnds + 3) {
            out += path.substr(0, kEnds);
            out += "...";
            out += path.substr(path.size() - kEnds);
        } else {
            out += path;
        }
        out += "', ";
    }
    if (!key.empty()) {
        out += "key '";
        out += key;
        out += "': ";
    }
    out += what;
    return out;
}

template <class J>
bool ParseJson(std::string_view text, std::string_view source, J& out, std::string& error) {
    // Parsed into a local document and moved out only on success, which is what leaves out
    // untouched on failure.
    J doc;
    BoundedDom<J> dom(doc, source);
    bool ok = J::sax_parse(text.begin(), text.end(), &dom);
    if (!ok) {
        error = dom.error.empty() ? std::string(source) + ": malformed JSON" : dom.error;
        return false;
    }
    out = std::move(doc);
    return true;
}

// The template's body is in this source file, so another document type needs its own instantiation
// here to link.
template bool ParseJson<nlohmann::json>(std::string_view, std::string_view, nlohmann::json&, std::string&);
template bool ParseJson<nlohmann::ordered_json>(std::string_view, std::string_view, nlohmann::ordered_json&,
                                                std::string&);

}  // namespace eng
