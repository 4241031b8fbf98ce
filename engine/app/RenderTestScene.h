#pragma once
// A self-contained scene for checking the renderer and the mixer (not shipped content): a road
// strip with lane markings and rails, rounded-box cars in both directions with emissive lights
// and tail-light flares that follow the world bend, a rider with a spot-lit headlight, street
// lamps, and a looping engine tone whose pitch sweeps up and down. The camera, sun, fog, sky,
// bend, rain and sun flare come from the scene file around it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace eng {

class ComponentRegistry;
class AudioSource;
class LensFlare;
class Transform;

class RenderTestScene : public Component {
public:
    int cars = 16;              // three renderers each
    int props = 40;             // roadside trees and marker posts, one renderer each
    int lamps = 3;              // spot lights over the road (the rider's headlight is one more)
    float roadLength = 320.0f;
    bool animate = true;        // cars drive and wrap around
    bool sound = true;
    float pitchLow = 0.6f;
    float pitchHigh = 1.6f;
    float sweepSeconds = 2.0f;  // low to high and back

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    static void Register(ComponentRegistry& registry);

private:
    struct Car {
        Transform* root;
        float speed;
    };
    struct FlareAnchor {
        Ref<LensFlare> flare;
        Transform* anchor;
    };
    void BuildRoad();
    void BuildCars();
    void BuildRider();
    void BuildLamps();
    void BuildSound();

    std::vector<Car> traffic;
    std::vector<FlareAnchor> flares;
    Ref<AudioSource> engineSound;
    float clock = 0;
};

}  // namespace eng
