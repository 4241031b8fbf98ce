#include "core/GameStarter.h"

void GameStarter::Awake() {}
