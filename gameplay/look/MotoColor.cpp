#include "gameplay/look/MotoColor.h"

void MotoColor::SetColor(const eng::Color&) {}
bool MotoColor::IsChangeable(std::string_view materialName) {
    return materialName.substr(0, materialName.find('_')) == "change";
}
