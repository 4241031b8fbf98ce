#pragma once
// The pause and settings screens' delayed interstitial, which the game manager asks for after it
// has opened one of them on the app's return from the background. Implemented by both screens;
// reached by dynamic_cast from the opened BaseUI, logged and skipped when missing.

class IDelayedInterstitial {
public:
    virtual ~IDelayedInterstitial() = default;
    virtual void ShowInterstitialDelayed() = 0;
};
