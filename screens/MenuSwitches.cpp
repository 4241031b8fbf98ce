/*
 * Turns a click on a named button into a change of audio or control state, and draws that state
 * back onto the buttons. Collect must run first to find the buttons; Handle then changes the
 * state, and Refresh reads it and sets icons, colours, red dots and positions. Handle does not
 * redraw anything itself, so a click shows on the buttons only after the next Refresh.
 */
#include "screens/MenuSwitches.h"

#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "core/EventBus.h"
#include "core/EventNames.h"
#include "data/ControlSettings.h"
#include "data/PlayerDataStore.h"
#include "engine/math/Math.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/LevelEventReporter.h"

namespace {

// "#F12B30", the chosen-option red.
constexpr eng::Color kChosen(0xF1 / 255.f, 0x2B / 255.f, 0x30 / 255.f, 1.f);
constexpr eng::Color kPlain = eng::Color::Black();

// Saves at once, so the choice does not depend on a later save.
void StoreSwitch(const char* key, int value) {
    eng::Preferences::Current().SetInt(key, value);
    eng::Preferences::Current().Save();
}

// A missing button or a template with fewer children is passed over without an error.
void SetChildActive(eng::Transform* t, int index, bool on) {
    if (t && index < t->childCount()) t->GetChild(index)->gameObject().SetActive(on);
}

// Shows child 0 when on, child 1 when off.
void ShowOnOff(eng::Transform* t, bool on) {
    SetChildActive(t, 0, on);
    SetChildActive(t, 1, !on);
}

// Records that the player has changed the control mode; from then on Refresh hides both red dots.
void MarkControlPicked() {
    if (D_Common* common = PlayerDataStore::Instance().DCommon.get()) common->controlRedDot = true;
}

void ShowChosen(eng::Transform* button, const char* textName, bool chosen) {
    if (!button) return;
    if (eng::Transform* frame = button->Find("kuang")) frame->gameObject().SetActive(chosen);
    if (eng::Transform* t = button->Find(textName))
        if (eng::Text* text = t->gameObject().GetComponent<eng::Text>()) text->SetColor(chosen ? kChosen : kPlain);
}

// Moves the child sideways only and keeps its y. A missing child leaves t null, and the cast of
// null gives null, so nothing happens.
void PlaceX(eng::Transform* parent, const char* name, float x) {
    if (!parent) return;
    eng::Transform* t = parent->Find(name);
    if (auto* rect = dynamic_cast<eng::RectTransform*>(t)) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

}  // namespace

// Fills only the button references. The two red dots and leftPos are set from outside, and Refresh
// skips a dot that is not set.
void MenuSwitches::Collect(const eng::Transform& root, const char* screen) {
    auto find = [&](const char* name) -> eng::Transform* {
        eng::Transform* t = root.FindDeep(name);
        if (!t) Debugger::LogError(std::string(screen) + ": button '" + name + "' missing, that switch is skipped");
        return t;
    };
    musicBtn = find("musicBtn");
    soundBtn = find("soundBtn");
    reverseBtn = find("reverseBtn");
    nModeBtn = find("nModeBtn");
    gModeBtn = find("gModeBtn");
}

bool MenuSwitches::Handle(const std::string& name, bool broadcastReverse) {
    auto& audio = AudioManager::Instance();
    if (name == "musicBtn") {
        // Any stored value other than 1 counts as off, so the first click on it gives 1.
        AudioManager::music_on = AudioManager::music_on == 1 ? 0 : 1;
        if (AudioManager::music_on == 1)
            audio.ResumeMusic();
        else
            audio.PauseMusic();
        StoreSwitch("musicBtn", AudioManager::music_on);
    } else if (name == "soundBtn") {
        AudioManager::sound_on = AudioManager::sound_on == 1 ? 0 : 1;
        // Effects are muted through their volume, while music is paused and resumed.
        audio.SetEffectVolume(AudioManager::sound_on == 1 ? 1.f : 0.f);
        StoreSwitch("soundBtn", AudioManager::sound_on);
    } else if (name == "reverseBtn") {
        ControlSettings::SetInvertControls(!ControlSettings::invertControls());
        if (broadcastReverse) EventBus::Instance().Broadcast(Events::OnGameCtrl);
    } else if (name == "nModeBtn") {
        // The comparison must come before the new mode is set, or it would never see a change.
        // Clicking the mode already in use does not count as a pick, but it is still reported and
        // broadcast.
        if (ControlSettings::steeringType() != SteeringType::Buttons) MarkControlPicked();
        ControlSettings::SetSteeringType(SteeringType::Buttons);
        LevelEventReporter::Report("set_normal");
        EventBus::Instance().Broadcast(Events::OnGameCtrl);
    } else if (name == "gModeBtn") {
        if (ControlSettings::steeringType() != SteeringType::Tilt) MarkControlPicked();
        ControlSettings::SetSteeringType(SteeringType::Tilt);
        LevelEventReporter::Report("set_gravity");
        EventBus::Instance().Broadcast(Events::OnGameCtrl);
    } else {
        return false;
    }
    return true;
}

void MenuSwitches::Refresh() const {
    ShowOnOff(musicBtn.Get(), AudioManager::music_on == 1);
    ShowOnOff(soundBtn.Get(), AudioManager::sound_on == 1);
    const SteeringType steering = ControlSettings::steeringType();
    const D_Common* common = PlayerDataStore::Instance().DCommon.get();
    const bool picked = common && common->controlRedDot;
    // Until a pick is made, a dot marks the mode not in use: with Buttons active the left dot is
    // hidden and the right one shows. Without player data nothing counts as picked.
    if (eng::GameObject* dot = leftRedDot.Get()) dot->SetActive(!picked && steering != SteeringType::Buttons);
    if (eng::GameObject* dot = rightRedDot.Get()) dot->SetActive(!picked && steering != SteeringType::Tilt);
    const bool mirrored = ControlSettings::invertControls();
    ShowOnOff(reverseBtn.Get(), mirrored);
    // The two children swap sides when the controls are mirrored. With leftPos 80, "jj" sits at
    // -80 and "kk" at 80 normally, and at 80 and -80 when mirrored.
    PlaceX(nModeBtn.Get(), "jj", mirrored ? leftPos : -leftPos);
    PlaceX(nModeBtn.Get(), "kk", mirrored ? -leftPos : leftPos);
    ShowChosen(nModeBtn.Get(), "settxt_1", steering == SteeringType::Buttons);
    ShowChosen(gModeBtn.Get(), "settxt_2", steering == SteeringType::Tilt);
}
