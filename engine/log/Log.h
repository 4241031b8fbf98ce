#pragma once
// Tagged log lines over spdlog. Every module writes through here so tests can capture lines.

#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogRecord {
    LogLevel level;
    std::string tag;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view tag, std::string_view text);

    template <class... A>
    static void Debug(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Debug)) Format(LogLevel::Debug, tag, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Info(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Info)) Format(LogLevel::Info, tag, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Warning(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Warning)) Format(LogLevel::Warning, tag, f, std::forward<A>(a)...);
    }
    template <class... A>
    static void Error(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
        if (Enabled(LogLevel::Error)) Format(LogLevel::Error, tag, f, std::forward<A>(a)...);
    }

    // A line formats into a buffer on the stack, so a short one costs no allocation.
    template <class... A>
    static void Format(LogLevel level, std::string_view tag, fmt::format_string<A...> f, A&&... a) {
        fmt::memory_buffer text;
        fmt::format_to(std::back_inserter(text), f, std::forward<A>(a)...);
        Write(level, tag, std::string_view(text.data(), text.size()));
    }

    // Lines below this level are dropped before formatting reaches a sink.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }
    // Console output can be silenced (tests keep only the memory sink).
    static void SetConsoleEnabled(bool enabled);
    // Appends every line to a file as well; an empty path closes it.
    static bool SetFile(const std::string& path);
    // Pushes buffered lines out to the console and file.
    static void Flush();
};

// Captures every line written while it lives (tests; nests).
class MemoryLogSink {
public:
    MemoryLogSink();
    ~MemoryLogSink();
    MemoryLogSink(const MemoryLogSink&) = delete;
    MemoryLogSink& operator=(const MemoryLogSink&) = delete;

    const std::vector<LogRecord>& Records() const { return records; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    size_t Count(std::string_view fragment) const;
    void Clear() { records.clear(); }

private:
    friend class Log;
    std::vector<LogRecord> records;
};

}  // namespace eng
