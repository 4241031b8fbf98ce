#pragma once
// The game manager: waits for the channel SDK, runs the start-up steps, grades the device and
// switches scenes. The values below are what the rest of the game reads of it.

#include "core/Analysis.h"
#include "core/ComponentSingleton.h"
#include "engine/scene/Ref.h"

#include <string>

class Trel_GM : public ComponentSingleton<Trel_GM> {
public:
    // Level index of the next or current run (0-based).
    int currentLevelID = 0;
    // Device tier: "low", "mid" or "high", and 1, 2 or 3.
    std::string memoryLevel = "high";
    int memoryLevelInt = 0;
    eng::Ref<Analysis> analysis;
    // A full-screen advert is on screen.
    bool focus_inter = false;

    // True until the first run's weather has been chosen.
    static inline bool firstGame = true;
    // 1 while the game scene shows, 0 in the main menu.
    static inline int SceneInt = 0;
    static inline bool isJumpApp = false;
    static inline bool firstMain = false;
    static inline int failLevel = 0;
    static inline int lianxi_fail = 0;
    static inline bool Step8_2Frist = false;

    // The level of the next run from the save for GameStateData.gameMode, then a fresh run state;
    // Career also takes location, time of day and two-way from the level definition.
    void SetLevelForMode();
    // Grades the device by its memory (the system's answer) into memoryLevel / memoryLevelInt
    // and the quality level.
    void DetectDeviceTier();
    void DetectDeviceTier(int memoryMB);
};
