#include "engine/system/SystemInfo.h"

#include "engine/log/Log.h"

#include <pwd.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

namespace eng {

namespace fs = std::filesystem;

namespace {

struct Overrides {
    std::optional<int> memoryMB;
    std::optional<std::string> language;
    std::optional<std::string> country;
    fs::path dataFolder;
};

Overrides& State() {
    static Overrides overrides;
    return overrides;
}

std::string_view Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

bool AllLetters(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

struct LocaleParts {
    std::string language = "en";
    std::string country = "US";
};

// "ll_CC.encoding@modifier"; "C" and "POSIX" say nothing about the player.
LocaleParts SystemLocale() {
    LocaleParts parts;
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Env(name);
        if (!locale.empty()) break;
    }
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return parts;
    size_t sep = locale.find_first_of("_-");
    std::string_view language = locale.substr(0, sep);
    std::string_view country = sep == std::string_view::npos ? std::string_view() : locale.substr(sep + 1);
    if (language.size() < 2 || language.size() > 3 || !AllLetters(language)) return parts;
    parts.language.clear();
    for (char c : language) parts.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (country.size() == 2 && AllLetters(country)) {
        parts.country.clear();
        for (char c : country) parts.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return parts;
}

fs::path HomeFolder() {
    std::string_view home = Env("HOME");
    if (!home.empty()) return fs::path(home);
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd pw{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) {
        return fs::path(found->pw_dir);
    }
    return {};
}

fs::path DefaultDataFolder() {
    // The XDG rules ignore a relative value.
    fs::path xdg(Env("XDG_DATA_HOME"));
    if (!xdg.empty() && xdg.is_absolute()) return xdg / "lanesplit";
    fs::path home = HomeFolder();
    if (!home.empty()) return home / ".local" / "share" / "lanesplit";
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    Log::Warning("System", "no home folder; keeping data under {}", temp.string());
    return temp / "lanesplit";
}

}  // namespace

int SystemInfo::DeviceMemoryMB() {
    if (State().memoryMB) return *State().memoryMB;
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) {
        Log::Warning("System", "cannot read the device memory size");
        return 0;
    }
    unsigned long long bytes = static_cast<unsigned long long>(info.totalram) * info.mem_unit;
    return static_cast<int>(std::min<unsigned long long>(bytes / (1024 * 1024), 0x7fffffff));
}

void SystemInfo::SetDeviceMemoryMB(std::optional<int> mb) { State().memoryMB = mb; }

std::string SystemInfo::Language() {
    if (State().language) return *State().language;
    return SystemLocale().language;
}

std::string SystemInfo::Country() {
    if (State().country) return *State().country;
    return SystemLocale().country;
}

void SystemInfo::SetLanguage(std::optional<std::string> language) { State().language = std::move(language); }

void SystemInfo::SetCountry(std::optional<std::string> country) { State().country = std::move(country); }

fs::path SystemInfo::DataFolder() {
    fs::path folder = State().dataFolder.empty() ? DefaultDataFolder() : State().dataFolder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) Log::Error("System", "cannot create the data folder {}: {}", folder.string(), ec.message());
    }
    return folder;
}

void SystemInfo::SetDataFolder(fs::path folder) { State().dataFolder = std::move(folder); }

void SystemInfo::ResetToSystem() { State() = Overrides{}; }

}  // namespace eng
