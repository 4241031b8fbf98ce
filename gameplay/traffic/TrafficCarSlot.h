#pragma once
// One car type of the run: its traffic-car table id and its template name.

#include <string>

struct TrafficCarSlot {
    int indexID = 0;
    std::string name;
};
