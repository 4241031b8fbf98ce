#pragma once
// The preference keys of the three save sections.

struct SaveSectionNames {
    static constexpr const char* COMMON = "COMMON";
    static constexpr const char* PLAYER = "PLAYER";
    static constexpr const char* GUIDE = "GUIDE";
};
