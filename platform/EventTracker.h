/*
 * Keeps name constants and one shared item bag for callers, while the reporting call has an empty
 * body.
 */
#pragma once
// The older reporting entry: its names stay for callers, and Track sends nothing.

#include "platform/DicItems.h"

#include <string>

class EventTracker {
public:
    static constexpr const char* scene = "scene";
    static constexpr const char* open_from = "open_from";
    static constexpr const char* action = "action";

    static constexpr const char* home = "home";
    static constexpr const char* sign = "sign";
    static constexpr const char* garage = "garage";
    static constexpr const char* select = "select";
    static constexpr const char* evaluate = "evaluate";
    static constexpr const char* network = "network";
    static constexpr const char* btn_extragem = "btn_extragem";
    static constexpr const char* btn_extragold = "btn_extragold";
    static constexpr const char* guide = "guide";

    // One bag for the whole program: being inline, it is the same object in every source file that
    // includes this header, and entries stay until a caller removes them.
    static inline DicItems items;

    static void Track(const std::string&, const std::string&) {}
};
