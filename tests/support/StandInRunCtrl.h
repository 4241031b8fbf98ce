#pragma once
// The run controller as the bike sees it: registered and running, with none of its own run
// start, so the bike is tested on its own.

#include "gameplay/run/SceneGameCtrol.h"

namespace test {

class StandInRunCtrl : public SceneGameCtrol {
public:
    void Awake() override { RegisterInstance(); }
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

}  // namespace test
