#include "core/Debugger.h"

#include "engine/log/Log.h"

#include <string>

namespace {

constexpr std::string_view kTag = "Game";

void Write(eng::LogLevel level, std::string_view prefix, std::string_view message) {
    if (!Debugger::logEnabled) return;
    std::string line;
    line.reserve(prefix.size() + message.size());
    line += prefix;
    line += message;
    eng::Log::Write(level, kTag, line);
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
