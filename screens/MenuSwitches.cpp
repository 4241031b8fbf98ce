#include "screens/MenuSwitches.h"

void MenuSwitches::Collect(eng::Transform& root, const char* screen) {
    (void)root;
    (void)screen;
}
bool MenuSwitches::Handle(const std::string& name) {
    (void)name;
    return false;
}
void MenuSwitches::Refresh() const {}
