#pragma once
// The menu selection and the state of the run being played, as plain static values: screens set
// the selection, the run controller and the motorbike the run values, the settlement screens read
// the results. Main thread only.

#include <string>

enum class GameMode { Career = 0, Endless = 1, TimeTrial = 2, Boss = 3 };
enum class DifficultyMode { OneWay = 0, TwoWay = 1 };
enum class Location { Highway = 0, Desert = 1, City = 2, Winter = 3, Beach = 4, Factory = 5, Jurassic = 6, Undersea = 7 };
enum class TimeOfDay { Noon = 0, Evening = 1, Night = 2 };
enum class GameState { Running = 0, Finished = 1 };
enum class MotorState { Blinking = 0, Going = 1 };

// The enumeration names, for log lines ("?" for a value outside the list).
const char* ToString(GameMode v);
const char* ToString(DifficultyMode v);
const char* ToString(Location v);
const char* ToString(TimeOfDay v);

class GameStateData {
public:
    GameStateData() = delete;

    static inline GameMode gameMode = GameMode::Career;
    static inline DifficultyMode difficultyMode = DifficultyMode::OneWay;
    static inline Location location = Location::City;
    static inline TimeOfDay timeOfDay = TimeOfDay::Noon;
    static inline bool isLensFlareActive = false;
    static inline bool isRaining = false;
    static inline bool rainingIsThunder = false;
    static inline bool isSnowing = false;
    static inline bool isFog = false;
    // Engine speed units to km/h and back.
    static inline float msToKmhFactor = 2.5f;
    static inline float oneOverMsToKmhFactor = 0.4f;
    // Lateral limits of the drivable surface (world x), recomputed at each run start.
    static inline float terrainLeftBorder = -9;
    static inline float terrainRightBorder = 9;
    static inline GameState gameState = GameState::Running;
    static inline MotorState motorState = MotorState::Going;
    static inline int lifeCount = 0;
    static inline int usedLifeCount = 0;
    static inline int deadCount = 0;
    static inline bool isInCrossroad = false;
    static inline int escapeTimes = 0;
    static inline int escapeTimesNum = 0;
    // Last mission-progress mark reported (30 or 60).
    static inline float process = 0;
    // Results of the last run end: km (miles with the miles unit), seconds, overtakes, seconds.
    static inline float gameOverDistanceValue = 0;
    static inline float gameOverHighSpeedValue = 0;
    static inline bool missionCompleted = false;
    static inline int gameOverOvertakeValue = 0;
    static inline float totalOpposingLaneTimer = 0;
    static inline int currentSelectMode = -1;
    static inline bool planeDeath = false;
    // How the current run was entered ("way_normal", "way_next", "way_pause", "way_defeat"), for
    // the analytics of the run.
    static inline std::string ingameState;

    // Before each game-scene load: the per-run values back to their starting state.
    static void ResetRun();
};
