/*
 * Sends tagged lines to the console, an optional file and any live memory sinks. Write is the
 * single path to all three: it applies the level filter, builds the "[tag] text" line for the two
 * spdlog loggers and gives memory sinks the separate parts. Settings and sinks share one lazily
 * built state. A MemoryLogSink joins that state when constructed and leaves it when destroyed.
 */
#include "engine/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <memory>

namespace eng {

namespace {

// Single-threaded sinks: everything of ours logs from the main thread.
struct LogState {
    LogLevel level = LogLevel::Info;
    bool consoleEnabled = true;
    std::shared_ptr<spdlog::sinks::stderr_color_sink_st> console;
    std::shared_ptr<spdlog::sinks::basic_file_sink_st> file;
    std::unique_ptr<spdlog::logger> consoleLogger;
    std::unique_ptr<spdlog::logger> fileLogger;
    // Not owned: each sink removes its own pointer in its destructor.
    std::vector<MemoryLogSink*> memorySinks;
};

// Built on first use and never destroyed, so lines written while statics are torn down still go out.
LogState& State() {
    static LogState* state = [] {
        auto* s = new LogState();
        s->console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
        // Prints the bare line in the colour of its level; the tag is already part of the text.
        s->console->set_pattern("%^%v%$");
        s->consoleLogger = std::make_unique<spdlog::logger>("console", s->console);
        // The logger lets everything through, which leaves LogState::level as the one filter.
        // Without this, spdlog's default of info would drop debug lines.
        s->consoleLogger->set_level(spdlog::level::trace);
        return s;
    }();
    return *state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Tag "java" and text "ready" give "[java] ready".
void Line(fmt::memory_buffer& line, std::string_view tag, std::string_view text) {
    line.push_back('[');
    line.append(tag);
    line.append(std::string_view("] "));
    line.append(text);
}

// Rebuilds the same form from a record, so searches in a memory sink can match the tag as well.
std::string Line(std::string_view tag, std::string_view text) {
    fmt::memory_buffer line;
    Line(line, tag, text);
    return fmt::to_string(line);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view text) {
    LogState& s = State();
    // Tested again although the templates did so, because Write and Format can also be called
    // directly.
    if (level < s.level) return;
    fmt::memory_buffer buffer;
    Line(buffer, tag, text);
    const spdlog::string_view_t line(buffer.data(), buffer.size());
    auto spdLevel = ToSpdlog(level);
    if (s.consoleEnabled) s.consoleLogger->log(spdLevel, line);
    if (s.fileLogger) s.fileLogger->log(spdLevel, line);
    // Runs even with the console silenced, but after the level filter, so dropped lines are not
    // captured.
    for (MemoryLogSink* sink : s.memorySinks) {
        sink->records.push_back(LogRecord{level, std::string(tag), std::string(text)});
    }
}

void Log::SetLevel(LogLevel level) { State().level = level; }

LogLevel Log::Level() { return State().level; }

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    // The old file is flushed and let go before the new one is opened. If opening fails, file
    // logging stays off and does not fall back to the old path.
    if (s.fileLogger) s.fileLogger->flush();
    s.fileLogger.reset();
    s.file.reset();
    if (path.empty()) return true;
    try {
        // The false means append: lines from earlier runs are kept.
        s.file = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, false);
    } catch (const spdlog::spdlog_ex& e) {
        // The file logger is null by now, so this line reaches just the console and memory sinks.
        Error("Log", "cannot open log file {}: {}", path, e.what());
        return false;
    }
    s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %-7l %v");
    s.fileLogger = std::make_unique<spdlog::logger>("file", s.file);
    s.fileLogger->set_level(spdlog::level::trace);
    // A crash must not eat the lines that explain it.
    s.fileLogger->flush_on(spdlog::level::trace);
    return true;
}

void Log::Flush() {
    LogState& s = State();
    s.consoleLogger->flush();
    if (s.fileLogger) s.fileLogger->flush();
}

MemoryLogSink::MemoryLogSink() { State().memorySinks.push_back(this); }

MemoryLogSink::~MemoryLogSink() {
    auto& sinks = State().memorySinks;
    // Removal goes by pointer, so sinks may end in any order.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), this), sinks.end());
}

bool MemoryLogSink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool MemoryLogSink::Contains(LogLevel level, std::string_view fragment) const {
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& r) {
        // The level must be equal, not merely at least as high: a search for Warning passes over
        // Error records.
        return r.level == level && Line(r.tag, r.text).find(fragment) != std::string::npos;
    });
}

// Counts records, not occurrences: a line holding the fragment twice counts once, and an empty
// fragment matches every record.
size_t MemoryLogSink::Count(std::string_view fragment) const {
    return static_cast<size_t>(std::count_if(records.begin(), records.end(), [&](const LogRecord& r) {
        return Line(r.tag, r.text).find(fragment) != std::string::npos;
    }));
}

}  // namespace eng
