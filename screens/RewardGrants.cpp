/*
 * Gives the reward screens null-tolerant child look-ups and adds a won bike to the player's
 * record. A grant fetches the record through Player, refuses a bike already owned, fills a new
 * entry from the bike table and saves at once.
 */
#include "screens/RewardGrants.h"

#include "core/Debugger.h"
#include "data/MotorTable.h"
#include "data/MotosData.h"
#include "data/PlayerDataStore.h"
#include "data/SaveSectionNames.h"

#include <algorithm>

namespace RewardGrants {

eng::Transform* FindChild(const eng::Transform& from, std::string_view path, std::string_view screen) {
    eng::Transform* found = from.Find(std::string(path));
    if (!found)
        Debugger::LogError(std::string(screen) + ": child '" + std::string(path) + "' missing, that display is skipped");
    return found;
}

void LogMissingComponent(std::string_view path, std::string_view screen) {
    Debugger::LogError(std::string(screen) + ": child '" + std::string(path) + "' lacks the component it needs, that display is skipped");
}

void SetActive(eng::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

D_Player* Player(std::string_view who) {
    // The store keeps ownership; the pointer is only borrowed for the caller's immediate use.
    D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (!player) Debugger::LogError(std::string(who) + ": the PLAYER record is not loaded, nothing is granted");
    return player;
}

bool GrantBikeOnce(int motoId) {
    D_Player* player = Player("GrantBike");
    if (!player) return false;
    // Ownership is decided by motoID alone, so a second grant changes neither the bike's upgrades
    // nor the save.
    if (std::any_of(player->motos.begin(), player->motos.end(), [motoId](const MotosData& m) { return m.motoID == motoId; }))
        return false;
    const MotorDefinition bike = MotorTable::GetMotor(motoId);
    MotosData moto;
    moto.motoID = motoId;
    moto.upLevel = 0;
    // An empty table colour leaves the entry's built-in default in place.
    if (!bike.defaultColor.empty()) moto.defaultColor = bike.defaultColor;
    // Both coordinates are needed; with fewer than two the bike is still granted, only without a
    // table pick.
    if (bike.defaultPixel.size() >= 2) {
        moto.pixelColor_x = bike.defaultPixel[0];
        moto.pixelColor_y = bike.defaultPixel[1];
    } else {
        Debugger::LogError("GrantBike: bike " + std::to_string(motoId) + " has no defaultPixel, the wheel pick keeps its default");
    }
    player->motos.push_back(moto);
    PlayerDataStore::Instance().Save(SaveSectionNames::PLAYER);
    return true;
}

}  // namespace RewardGrants
