/*
 * Takes the path from the environment or, through /proc, from the running binary's own place, then
 * checks that it exists.
 */
#include "support/Executable.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace test {

std::string LanesplitExecutable() {
    std::filesystem::path exe;
    if (const char* env = std::getenv("LANESPLIT_EXE")) {
        exe = env;
    } else {
        char self[4096] = {};
        ssize_t n = readlink("/proc/self/exe", self, sizeof(self) - 1);
        if (n <= 0) return {};
        // From build/tests/t this gives build/app/lanesplit.
        exe = std::filesystem::path(std::string(self, size_t(n))).parent_path().parent_path() / "app" / "lanesplit";
    }
    std::error_code ec;
    return std::filesystem::exists(exe, ec) ? exe.string() : std::string();
}

}  // namespace test
