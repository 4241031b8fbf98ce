#include "gameplay/input/PlayerInputSys.h"

void PlayerInputSys::PressLeft() { leftHeld = true; }
void PlayerInputSys::ReleaseLeft() { leftHeld = false; }
void PlayerInputSys::PressRight() { rightHeld = true; }
void PlayerInputSys::ReleaseRight() { rightHeld = false; }
void PlayerInputSys::PressThrottleButton() { throttleButtonHeld = true; throttleUsed = true; }
void PlayerInputSys::ReleaseThrottleButton() { throttleButtonHeld = false; }
void PlayerInputSys::PressThrottleKey() { throttleKeyHeld = true; throttleUsed = true; }
void PlayerInputSys::ReleaseThrottleKey() { throttleKeyHeld = false; }
void PlayerInputSys::PressBrakeButton() { brakeButtonHeld = true; }
void PlayerInputSys::ReleaseBrakeButton() { brakeButtonHeld = false; }
void PlayerInputSys::PressBrakeKey() { brakeKeyHeld = true; }
void PlayerInputSys::ReleaseBrakeKey() { brakeKeyHeld = false; }
void PlayerInputSys::Throttle(bool state) { if (state) throttleUsed = true; }
void PlayerInputSys::HornDown() {}
void PlayerInputSys::HornUp() {}
void PlayerInputSys::Wheelie() {}
void PlayerInputSys::ResetInput() {}
void PlayerInputSys::OnEnable() {}
void PlayerInputSys::Update() {}
void PlayerInputSys::BrakeNote() {}
void PlayerInputSys::ReadDesktop() {}
float PlayerInputSys::TiltSource() const { return 0; }
