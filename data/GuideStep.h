/*
 * Defines a guide step as plain data and pairs each enum with an array of its names for reading
 * from text. GuideStep::Read looks enum fields up in these arrays, so the order of an array has to
 * follow the values of its enum. NoviceGuide_SO holds the steps and finds one by setpIndex.
 */
#pragma once
// One step of the novice guide as the guide overlay shows it: what it points at, the mask, the
// finger and the tip.

#include "data/TableReader.h"
#include "engine/math/Math.h"

#include <array>
#include <string>
#include <string_view>

// Guide step ids in step-value order; Step0 (-1) is the state before the first step.
enum class GuideStepId {
    // The values count in listed order, not by step number: Step2_1 to Step2_3 come after Step6,
    // so Step7 is 9. A plain int passed to NoviceGuide_SO::GetStep is one of these values.
    Step0 = -1, Step1 = 0, Step2 = 1, Step3 = 2, Step4 = 3, Step5 = 4, Step6 = 5, Step2_1 = 6, Step2_2 = 7,
    Step2_3 = 8, Step7 = 9, Step8_1 = 10, Step8_2 = 11, Step8_3 = 12, Step9 = 13, Step10 = 14
};
enum class GuideType { None, Rect, Circle, Rhomb, Octagon };
enum class TranslateType { Direct, Slow };
enum class FingerPosType { Down, Down_Right, Down_Left, Top_Right, Top_Left };
enum class TipAnchorType { Center, Top, Down, Left, Right, Top_Left, Top_Right, Down_Right, Down_Left };

// Entry i names the value i - 1, because Step0 comes first. A list shorter than the array size
// still compiles and leaves empty names at the end, so change the size together with the list.
inline constexpr std::array<std::string_view, 16> kGuideStepIdNames = {
    "Step0", "Step1", "Step2", "Step3", "Step4", "Step5", "Step6", "Step2_1",
    "Step2_2", "Step2_3", "Step7", "Step8_1", "Step8_2", "Step8_3", "Step9", "Step10"};
// Here and in the arrays below, the index is the enum value itself.
inline constexpr std::array<std::string_view, 5> kGuideTypeNames = {"None", "Rect", "Circle", "Rhomb", "Octagon"};
inline constexpr std::array<std::string_view, 2> kTranslateTypeNames = {"Direct", "Slow"};
inline constexpr std::array<std::string_view, 5> kFingerPosTypeNames = {"Down", "Down_Right", "Down_Left", "Top_Right",
                                                                        "Top_Left"};
inline constexpr std::array<std::string_view, 9> kTipAnchorTypeNames = {
    "Center", "Top", "Down", "Left", "Right", "Top_Left", "Top_Right", "Down_Right", "Down_Left"};

struct GuideStep {
    GuideStepId setpIndex = GuideStepId::Step0;
    std::string eventName;
    std::string targetRootNode;
    std::string targetName;
    eng::Vec2 innerOffest{0, 0};
    GuideType guideType = GuideType::None;
    TranslateType translateType = TranslateType::Direct;
    bool isCloseView = false;
    bool isForce = false;
    bool showFinger = false;
    bool delayShowFinger = false;
    float delayShowFingerTimer = 3;
    FingerPosType fingerPosType = FingerPosType::Down_Right;
    eng::Vec2 fingerPos{0, 0};
    bool showTips = false;
    TipAnchorType tipAnchorType = TipAnchorType::Center;
    std::string tip_txt;
    eng::Vec2 tipPos{0, 0};
    eng::Vec2 size{0, 0};

    void Read(TableReader& r);
};
