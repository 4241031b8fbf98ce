#pragma once
// The game's log wrapper: three levels, each with its coloured prefix, behind one switch.

#include <string_view>

class Debugger {
public:
    static inline bool logEnabled = true;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};
