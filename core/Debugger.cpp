/*
 * Puts a coloured rich-text prefix before each message and passes it to the engine log. The public
 * functions differ only in level and prefix, and share one function that filters and joins.
 */
#include "core/Debugger.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <string>

namespace {

constexpr std::string_view kTag = "Game";

void Write(eng::LogLevel level, std::string_view prefix, std::string_view message) {
    // Filtered lines cost nothing; the rest are joined on the stack.
    if (!Debugger::logEnabled || level < eng::Log::Level()) return;
    fmt::memory_buffer line;
    line.append(prefix);
    line.append(message);
    // The buffer has no terminating zero, so its length is passed along.
    eng::Log::Write(level, kTag, std::string_view(line.data(), line.size()));
}

}  // namespace

void Debugger::Log(std::string_view message) {
    Write(eng::LogLevel::Info, "<color=#0099bc><b>Log ► </b></color>", message);
}

void Debugger::LogWarning(std::string_view message) {
    Write(eng::LogLevel::Warning, "<color=#FFFE00><b>Warning ► </b></color>", message);
}

void Debugger::LogError(std::string_view message) {
    Write(eng::LogLevel::Error, "<color=red><b>Error ► </b></color>", message);
}
