#pragma once
// Entry points for bounded fuzzing of what the game reads from outside: one function per reader,
// taking the bytes of one input. The libFuzzer targets in targets/ (clang, LANESPLIT_FUZZ) and the
// seeded run of the test suite (g++) call the same functions.
//
// Adding a reader: write a Run function here, list it in Entries() with its seeds, and add one
// target file in targets/ plus its line in CMakeLists.txt.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// What one input came to. A refused input must say why (a clean failure), in the reader's own
// error text.
struct Outcome {
    bool accepted = false;
    std::string error;
};

struct Entry {
    const char* name;  // the target's name: "template", "scene", ...
    Outcome (*run)(std::string_view input);
    // Starting inputs: the shipped and test files the reader is meant for, and made-up ones.
    std::vector<std::string> (*seeds)();
};

const std::vector<Entry>& Entries();
const Entry* FindEntry(std::string_view name);

// Runs an entry on a headless engine: the current one when there is one (a test harness),
// else one booted once for the process with the game's registrations.
Outcome Run(const Entry& entry, std::string_view input);
// Words for libFuzzer's -dict beyond fuzz/json.dict: every registered component type and field
// name, so the template and scene targets reach the field readers.
std::vector<std::string> RegistryWords();
// For LLVMFuzzerTestOneInput: runs the named entry; always answers 0.
int RunBytes(std::string_view name, const uint8_t* data, size_t size);

}  // namespace fuzz
