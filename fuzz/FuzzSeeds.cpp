// Writes the seeds of one fuzz entry into a folder, as the starting corpus of its target, and the
// registry's type and field names as a libFuzzer dictionary beside it (DIR.dict):
//   fuzz_seeds template build/fuzz/seeds/template
#include "fuzz/FuzzEntries.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: fuzz_seeds ENTRY DIR\n";
        return 2;
    }
    const fuzz::Entry* entry = fuzz::FindEntry(argv[1]);
    if (!entry) {
        std::cerr << "fuzz_seeds: no entry '" << argv[1] << "'\n";
        return 2;
    }
    std::filesystem::create_directories(argv[2]);
    size_t n = 0;
    for (const std::string& seed : entry->seeds())
        std::ofstream(std::filesystem::path(argv[2]) / ("seed" + std::to_string(n++)), std::ios::binary) << seed;
    std::ofstream dict(std::string(argv[2]) + ".dict");
    for (const std::string& word : fuzz::RegistryWords()) {
        // libFuzzer's dictionary syntax: a quoted string with \ and " escaped.
        std::string quoted;
        for (char c : word) {
            if (c == '\\' || c == '"') quoted += '\\';
            quoted += c;
        }
        dict << '"' << quoted << "\"\n";
    }
    std::cout << argv[1] << ": " << n << " seeds\n";
    return 0;
}
