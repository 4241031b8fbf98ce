#pragma once
// The motorbike bodies and their riders: five body kinds, each bike of the table a variant, built
// as part lists for the template's renderers.

#include "tools/models/BikeShapes.h"

#include <string>

namespace models::bike {

enum class Kind { Sport, Naked, Cruiser, Supermoto, Cafe };
enum class EngineType { Single, Twin, Four, VTwin };
enum class Exhaust { SideLow, SideHigh, UnderSeat, TwinLow, Megaphone, HighUnderTail };

// What makes one bike of a kind its own.
struct Variant {
    Kind kind = Kind::Naked;
    EngineType engine = EngineType::Twin;
    Exhaust exhaust = Exhaust::SideLow;
    WheelStyle wheels = WheelStyle::Spokes5;
    float scale = 1;      // overall size
    float stretch = 0;    // extra wheelbase, metres
    float tank = 1;       // tank size
    int gears = 6;
    bool stripe = false;  // a second paint tone along the tank and tail
    bool fairing = false; // half fairing (cafe) or a bigger screen (sport)
    std::string frame = "#3A3C40";    // frame and swingarm
    std::string metal = "#B9BDC5";    // engine covers, exhaust
    std::string rimColor = "#26272B";
    std::string caliper = "#C8322B";
    std::string jacket = "#2B2E35";   // rider's jacket
    std::string jacketTrim = "#E8E8E8";
    std::string helmet = "#F4F4F4";
    std::string pants = "#23252B";
};

// Where the rider meets the bike, in the bike's space.
struct Pose {
    V3 seat{0, 0.8f, -0.3f};   // top of the seat under the hips
    V3 grip{0.32f, 0.95f, 0.3f};  // right grip (the left one mirrored)
    V3 peg{0.18f, 0.35f, -0.2f};  // right footpeg
    float lean = 30;           // torso forward from upright, degrees
};

// The bike's parts, grouped by renderer; slot 0 of body and steer is detail, slot 1 paint.
struct BikeParts {
    Parts bodyDetail, bodyPaint;
    Parts steerDetail, steerPaint;
    Parts lights;
    Pose pose;
    float wheelbase = 1.4f;
    float rearRadius = 0.31f;
    float rake = 25;        // steering axis back from vertical, degrees
    V3 steerHead{0, 1, 0.4f};  // top of the steering axis
    V3 headlight{0, 0.9f, 0.8f};
    V3 decalCenter{0, 1, 0};  // the tank top
    V3 decalSize{0.3f, 0.3f, 0.2f};
    float halfWidth = 0.3f;
    float halfLength = 1;
};

BikeParts BuildBike(const Variant& v);
// The rider's body (not the gloves) for a pose.
Parts BuildRider(const Variant& v, const Pose& pose, float& helmetTop);
// One glove, centred on the grip, textured on every face.
Parts BuildGlove(bool right);

}  // namespace models::bike
