#pragma once
// The first scene's component: the root that long-lived managers hang under, the game manager's
// creation, and the switch for purchase offers.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

class GameStarter : public eng::Component {
public:
    // Trel_GM and the web request component parent themselves under it.
    static inline eng::Ref<eng::Transform> Tr;
    // Purchase offers are enabled (main menu, offer popup, store).
    static inline bool OpenPurchase = true;

    bool initialised = false;

    void Awake() override;
};
