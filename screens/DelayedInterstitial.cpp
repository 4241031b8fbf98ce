/*
 * Start shows the blocker, reads the remote delay, and then either does both remaining steps at
 * once or leaves them to a routine on the host. With a delay of 3 the blocker hides after 1.5 s
 * and the interstitial is asked for after 3 s.
 */
#include "screens/DelayedInterstitial.h"

#include "data/RemoteConfigManager.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "platform/M_Sdk.h"

namespace {

void HideBlocker(const eng::Ref<eng::GameObject>& blocker) {
    // Start accepts a null blocker, so the reference may be empty.
    if (eng::GameObject* g = blocker.Get()) g->SetActive(false);
}

void AskInterstitial(std::function<void()> onClosed) {
    M_Sdk::Instance().ShowInterstitialByKey("inout", std::move(onClosed));
}

// The arguments are taken by value because the routine outlives the call to Start; references
// would dangle after the first wait.
eng::Routine Run(eng::Ref<eng::GameObject> blocker, double delay, std::function<void()> onClosed) {
    co_await eng::WaitRealSeconds(delay * 0.5);
    HideBlocker(blocker);
    co_await eng::WaitRealSeconds(delay * 0.5);
    AskInterstitial(std::move(onClosed));
}

}  // namespace

void DelayedInterstitial::Start(eng::Component& host, eng::GameObject* blocker, std::function<void()> onClosed) {
    if (blocker) blocker->SetActive(true);
    const double delay = RemoteConfigManager::Instance().configs.rc_inters_delay;
    eng::Ref<eng::GameObject> blockerRef(blocker);
    // No delay means now: even a wait of 0 s would last a frame.
    if (!(delay > 0)) {
        HideBlocker(blockerRef);
        AskInterstitial(std::move(onClosed));
        return;
    }
    host.StartRoutine(Run(blockerRef, delay, std::move(onClosed)));
}
