#pragma once
// The way out of a result screen: the run is cleaned up, the loading screen opens on layer Bot,
// and once it shows (or could not open, logged) `beforeStart` runs, the game manager starts the
// scene of `startCode` and the screen closes itself with destroy.

#include <functional>

class BaseUI;

namespace SettlementExit {

void Leave(BaseUI& screen, int startCode, std::function<void()> beforeStart = {}, bool cleanup = true);
// Cleans up the run when one is open.
void CleanupRun();
// The game manager's network check; true (online) without a game manager.
bool CheckNetwork();
void StartGame(int code);
int CurrentLevelId();

}  // namespace SettlementExit
