// The motorbike templates (prefabs/<template_1> for every row of the motorbike tables) with their
// riders, and the glove textures of the hand table.

#include "tools/models/BikeBody.h"
#include "tools/models/BikeGloves.h"
#include "tools/models/Families.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace models {

namespace {

using namespace bike;

// Reports on stderr and ends the program with status 1. Rows are numbered from 0, and faults of
// the whole file also pass row 0. Because it never returns, callers go straight on to use the
// iterator or value they have just tested.
[[noreturn]] void Fail(const std::filesystem::path& file, size_t row, std::string_view key, std::string_view what) {
    std::fprintf(stderr, "models: %s: row %zu, %s: %s\n", file.string().c_str(), row, std::string(key).c_str(),
                 std::string(what).c_str());
    std::exit(1);
}

// A name that stays one file name inside its folder.
bool PlainName(const std::string& s) {
    // The name becomes part of an output path in WriteBikes, so it has to be 1 to 64 characters
    // with no separator or dot in it.
    if (s.empty() || s.size() > 64 || s == "." || s == "..") return false;
    // The cast matters: isalnum has undefined behaviour for a negative char, which bytes above 127
    // become where char is signed.
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; });
}

// Takes "#" with six or eight hex digits. The length is tested first, so the range starting at
// begin() + 1 exists by the time it is scanned.
bool HexColour(const std::string& s) {
    return (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
           std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// One entry per distinct template name, not per table row: ReadBikeRows folds repeats into the
// first entry.
struct BikeRow {
    std::string name;   // template_1
    std::string color;  // defaultColor
    float topKmh = 0;   // fully upgraded top speed, the fastest of the tables that name it
    int index = 0;      // first row that names it
};

// The tuning constants of the top-speed rule; absent members keep the game's defaults.
struct SpeedRule {
    // With these defaults TopKmh comes to 84 + 0.9 x (powerBase + 5 x upgrades) + 7.5 x upgrades.
    // A powerBase of 60 with 10 upgrades gives 84 + 99 + 75 = 258 km/h.
    float ms_1 = 0.9f, ms_2 = 5, ms_3 = 84, ms_4 = 20, ms_5 = 7.5f;
};

// Starts from the defaults and overwrites just the members present in the file. A member that is
// present but not a number stops the run instead of falling back to its default.
SpeedRule ReadSpeedRule(const std::filesystem::path& file) {
    Json j = ReadJson(file);
    SpeedRule r;
    if (!j.is_object()) Fail(file, 0, "(root)", "expected an object");
    // Pairs each JSON key with a pointer to its field, so one loop looks up, checks and stores all
    // five.
    for (auto [key, field] : {std::pair{"ms_1", &r.ms_1}, {"ms_2", &r.ms_2}, {"ms_3", &r.ms_3}, {"ms_4", &r.ms_4}, {"ms_5", &r.ms_5}}) {
        auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_number()) Fail(file, 0, key, "expected a number");
        *field = it->get<float>();
    }
    // TopKmh divides by ms_2. The test runs on the stored float, so a positive number too small
    // for a float, which has become 0, is refused too.
    if (!(r.ms_2 > 0)) Fail(file, 0, "ms_2", "must be above 0");
    return r;
}

// The top speed at the last upgrade, in the order and precision the game computes it.
float TopKmh(const SpeedRule& r, float powerBase, int upgrades) {
    const float u = static_cast<float>(upgrades);
    // Adding and subtracting ms_4 cancels on paper, leaving level equal to the upgrade count, but
    // each step rounds in float. Simplifying it could change the last bits of the result.
    const float level = (u * r.ms_2 + r.ms_4 - r.ms_4) / r.ms_2;
    return r.ms_3 + r.ms_1 * (powerBase + u * r.ms_2) + r.ms_5 * level;
}

// Appends to rows or merges into them, so calls for several tables share one list. A bad row ends
// the program, so a return means every row passed.
void ReadBikeRows(const std::filesystem::path& file, const SpeedRule& rule, std::vector<BikeRow>& rows) {
    Json table = ReadJson(file);
    if (!table.is_array()) Fail(file, 0, "(root)", "expected an array of rows");
    for (size_t i = 0; i < table.size(); ++i) {
        const Json& row = table[i];
        if (!row.is_object()) Fail(file, i, "(row)", "expected an object");
        // Fetches a required text member of the current row. It captures i and row by reference,
        // so it belongs to this pass of the loop.
        auto text = [&](const char* key) {
            auto it = row.find(key);
            if (it == row.end() || !it->is_string()) Fail(file, i, key, "expected text");
            return it->get<std::string>();
        };
        std::string name = text("template_1");
        if (!PlainName(name)) Fail(file, i, "template_1", "expected a plain template name (letters, digits, _ and -)");
        std::string color = text("defaultColor");
        if (!HexColour(color)) Fail(file, i, "defaultColor", "expected #RRGGBB");
        auto power = row.find("powerBase");
        if (power == row.end() || !power->is_number()) Fail(file, i, "powerBase", "expected a number");
        auto ups = row.find("powerUpgradeMax");
        // The range is tested as a 64-bit value, before the cast to int below could cut a large
        // number down to a plausible one.
        if (ups == row.end() || !ups->is_number_integer() || ups->get<int64_t>() < 0 || ups->get<int64_t>() > 1000)
            Fail(file, i, "powerUpgradeMax", "expected a whole number from 0 to 1000");
        float top = TopKmh(rule, power->get<float>(), static_cast<int>(ups->get<int64_t>()));
        // GearRatios relies on the lower bound: above 100 km/h the top gear's ratio is sure to be
        // smaller than the first gear's. Written as a negated range, the test would also refuse a
        // NaN.
        if (!(top > 100 && top < 2000)) Fail(file, i, "powerBase", "gives a top speed outside 100..2000 km/h");
        auto same = std::find_if(rows.begin(), rows.end(), [&](const BikeRow& r) { return r.name == name; });
        if (same != rows.end()) {
            // A repeated name raises only the speed; colour and index stay those of its first row.
            // The bikes share one template, so its gears must reach the fastest: 240 and then 258
            // leaves 258.
            same->topKmh = std::max(same->topKmh, top);
        } else {
            // The index counts within the table being read, so a name that first appears in a
            // second table gets its row number there, not its place in rows.
            rows.push_back({name, color, top, static_cast<int>(i)});
        }
    }
}

// The look of each bike the table names; a name it does not know takes a kind by its row.
Variant VariantFor(const BikeRow& row) {
    // Built once, on the first call. Fields an entry leaves out keep the defaults of Variant, and
    // designated initialisers have to follow the order in which Variant declares its fields.
    static const std::map<std::string, Variant> known = {
        {"Moto_Sparrow", {.kind = Kind::Naked, .engine = EngineType::Single, .exhaust = Exhaust::SideLow, .wheels = WheelStyle::Spokes5,
                          .scale = 0.94f, .tank = 0.92f, .gears = 5, .frame = "#9DA2AA", .jacket = "#3B4A63"}},
        {"Moto_Viper", {.kind = Kind::Sport, .engine = EngineType::Twin, .exhaust = Exhaust::SideLow, .wheels = WheelStyle::Spokes5,
                        .scale = 0.96f, .tank = 0.95f, .gears = 6, .frame = "#2B2C30", .jacket = "#1F2A44", .jacketTrim = "#2FA8FF",
                        .helmet = "#1F2A44"}},
        {"Moto_Comet", {.kind = Kind::Supermoto, .engine = EngineType::Single, .exhaust = Exhaust::HighUnderTail, .wheels = WheelStyle::Wire,
                        .gears = 5, .stripe = true, .frame = "#B9BDC5", .rimColor = "#1E1F22", .jacket = "#33363D", .jacketTrim = "#FFC629",
                        .helmet = "#FFC629"}},
        {"Moto_Falcon", {.kind = Kind::Cafe, .engine = EngineType::Twin, .exhaust = Exhaust::Megaphone, .wheels = WheelStyle::Wire,
                         .gears = 5, .stripe = true, .frame = "#1E1F22", .metal = "#D9DDE3", .rimColor = "#C9CDD4", .jacket = "#5A3B26",
                         .jacketTrim = "#C9A66B", .helmet = "#E9E3D3", .pants = "#2C3440"}},
        {"Moto_Storm", {.kind = Kind::Sport, .engine = EngineType::Four, .exhaust = Exhaust::UnderSeat, .wheels = WheelStyle::SplitSpokes,
                        .gears = 6, .stripe = true, .frame = "#8E939B", .jacket = "#2A2133", .jacketTrim = "#A55BFF"}},
        {"Moto_Raptor", {.kind = Kind::Naked, .engine = EngineType::Four, .exhaust = Exhaust::SideHigh, .wheels = WheelStyle::Spokes3,
                         .scale = 1.02f, .tank = 1.05f, .gears = 6, .frame = "#D2462B", .rimColor = "#1B1C1F", .caliper = "#D4A72C",
                         .jacket = "#1E1F22", .jacketTrim = "#FF7A1A", .helmet = "#1E1F22"}},
        {"Moto_Thunder", {.kind = Kind::Cruiser, .engine = EngineType::VTwin, .exhaust = Exhaust::TwinLow, .wheels = WheelStyle::Spokes5,
                          .gears = 5, .frame = "#1B1C1F", .rimColor = "#C9CDD4", .jacket = "#2B211C", .jacketTrim = "#1AE5D4",
                          .helmet = "#1B1C1F"}},
        {"Moto_Phantom", {.kind = Kind::Cafe, .engine = EngineType::Four, .exhaust = Exhaust::SideLow, .wheels = WheelStyle::SplitSpokes,
                          .scale = 1.02f, .gears = 6, .fairing = true, .frame = "#2B2C30", .rimColor = "#1B1C1F", .caliper = "#D4A72C",
                          .jacket = "#22252B", .jacketTrim = "#FF3DB4"}},
        {"Moto_Titan", {.kind = Kind::Cruiser, .engine = EngineType::VTwin, .exhaust = Exhaust::TwinLow, .wheels = WheelStyle::Wire,
                        .scale = 1.06f, .stretch = 0.08f, .tank = 1.12f, .gears = 6, .stripe = true, .frame = "#2B2C30",
                        .rimColor = "#D9DDE3", .jacket = "#1B1C1F", .jacketTrim = "#D8FF2E", .helmet = "#3A3C40"}},
        {"Moto_Apex", {.kind = Kind::Sport, .engine = EngineType::Four, .exhaust = Exhaust::SideHigh, .wheels = WheelStyle::Spokes3,
                       .scale = 1.03f, .stretch = 0.02f, .tank = 1.05f, .gears = 6, .fairing = true, .frame = "#1E1F22",
                       .rimColor = "#D4A72C", .caliper = "#D4A72C", .jacket = "#F2F2F2", .jacketTrim = "#4D5BFF", .helmet = "#4D5BFF"}},
    };
    if (auto it = known.find(row.name); it != known.end()) return it->second;
    Variant v;
    static const Kind kinds[] = {Kind::Naked, Kind::Sport, Kind::Supermoto, Kind::Cafe, Kind::Cruiser};
    // Unknown names cycle through the five kinds: row 7 gives 7 % 5 = 2, a Supermoto with a Twin
    // engine. Only row is consulted, so the same table gives the same look on each run, but moving
    // a row can change it.
    v.kind = kinds[static_cast<size_t>(row.index) % 5];
    v.engine = v.kind == Kind::Cruiser ? EngineType::VTwin : EngineType::Twin;
    return v;
}

const char* EngineSound(EngineType e) {
    switch (e) {
        case EngineType::Single: return "sounds/engine_single";
        case EngineType::Twin: return "sounds/engine_twin";
        case EngineType::Four: return "sounds/engine_four";
        case EngineType::VTwin: return "sounds/engine_vtwin";
    }
    // Reached only by a value outside the enumerators; it gets the Twin sound, as MaxRpm gives it
    // the Twin limit.
    return "sounds/engine_twin";
}

// BuildTemplate uses this limit twice, for the gear ratios and for MaxEngineRPM. Both must come
// from the same value, or the gears would run out at other speeds than planned.
float MaxRpm(EngineType e) {
    switch (e) {
        case EngineType::Single: return 10500;
        case EngineType::Twin: return 12000;
        case EngineType::Four: return 14000;
        case EngineType::VTwin: return 9000;
    }
    return 12000;
}

// Used to work out the gear ratios and also written to the template as FinalGearRatio. Changing it
// rescales the ratios the opposite way, so the speed each gear reaches stays the same apart from
// rounding.
constexpr float kFinalGearRatio = 5.5f;

// Camera rise and side shift per degree of wheelie: tall bikes lift the view more.
float WheelieRise(Kind k) {
    switch (k) {
        case Kind::Supermoto: return 0.014f;
        case Kind::Cruiser: return 0.009f;
        default: return 0.012f;
    }
}

float WheelieStrafe(Kind k) { return k == Kind::Cruiser ? 0.003f : 0.005f; }

// Reverse, neutral, then forward gears spaced evenly in ratio: the first runs out of revolutions
// at 100 km/h, the top one still has 6% in hand at the fully upgraded top speed. The engine turns
// km/h x 6 x ratio x final drive x 0.5.
std::vector<float> GearRatios(float topKmh, float maxRpm, int gears) {
    // The gears are laid out to peak 100 revolutions below the engine's limit, so a gear reaches
    // its planned speed just before MaxEngineRPM.
    const float limit = maxRpm - 100;
    const float perKmh = 6 * kFinalGearRatio * 0.5f;
    // For a 12000 rpm engine, limit is 11900 and perKmh is 16.5, so the first ratio is 11900 /
    // 1650 = 7.212. With a top speed of 258 km/h the last is 11900 / (273.48 x 16.5), about 2.637.
    const float first = limit / (100 * perKmh);
    const float top = limit / (topKmh * 1.06f * perKmh);
    // Reverse and neutral take the first two places, so forward gear n sits at index n + 1.
    std::vector<float> r = {-3, 0};
    for (int g = 0; g < gears; ++g) {
        // A single gear would divide by zero here; it takes t = 0 and so the first ratio.
        float t = gears > 1 ? static_cast<float>(g) / static_cast<float>(gears - 1) : 0;
        // Neighbouring gears differ by a constant factor, not a constant step. From 7.212 to 2.637
        // over six gears the factor is about 0.818, which puts second gear near 5.90.
        float ratio = first * std::pow(top / first, t);
        r.push_back(std::round(ratio * 1000) / 1000);
    }
    return r;
}

Json Vec(V3 v) { return Json::array({v[0], v[1], v[2]}); }

// Joins two part lists into one mesh with a material slot for each. The materials given to
// Renderer must follow the same order: a first, b second.
Json MeshOf(const Parts& a, const Parts* b = nullptr) {
    std::vector<Json> parts = a.list;
    // With an empty b no marker is set and the mesh keeps one slot; the test also keeps front()
    // off an empty list.
    if (b && !b->list.empty()) {
        std::vector<Json> second = b->list;
        // The marker goes on a copy, so the caller's parts stay as they were. Only the first part
        // carries it, since it marks where the second slot begins.
        second.front()["submesh"] = true;
        parts.insert(parts.end(), second.begin(), second.end());
    }
    return Mesh(std::move(parts));
}

Json Renderer(Json mesh, Json materials) {
    return {{"type", "MeshRenderer"}, {"mesh", std::move(mesh)}, {"materials", std::move(materials)}};
}

// The right hand twists the throttle open and squeezes the brake lever.
Json HandAnimator() {
    // Turns pairs of time and degrees into a rotation curve about x.
    auto turn = [](std::vector<std::pair<float, float>> keys) {
        Json k = Json::array();
        for (auto [t, deg] : keys) k.push_back(Json::array({t, Json::array({deg, 0, 0})}));
        return Json{{"path", ""}, {"property", "rotation"}, {"interp", "smooth"}, {"keys", k}};
    };
    // Throttle is a bool and holds its state, while brake is a trigger that plays once. The Brake
    // clip ends at 0 degrees, where Idle rests, and hands back to Idle by exit time; if throttle
    // is still set, Idle then moves on to Throttle.
    Json controller = {
        {"parameters", Json::array({{{"name", "throttle"}, {"type", "bool"}}, {{"name", "brake"}, {"type", "trigger"}}})},
        {"defaultState", "Idle"},
        {"states",
         Json::array({{{"name", "Idle"}, {"clip", {{"length", 0.2}, {"curves", Json::array({turn({{0, 0}, {0.2f, 0}})})}}}},
                      {{"name", "Throttle"},
                       {"clip", {{"length", 0.5}, {"curves", Json::array({turn({{0, 0}, {0.12f, -30}, {0.3f, -22}, {0.5f, -26}})})}}}},
                      {{"name", "Brake"},
                       {"clip", {{"length", 0.4}, {"curves", Json::array({turn({{0, 0}, {0.1f, 12}, {0.3f, 10}, {0.4f, 0}})})}}}}})},
        {"transitions",
         Json::array({{{"from", "*"}, {"to", "Brake"}, {"conditions", Json::array({{{"param", "brake"}}})}, {"duration", 0.05}},
                      {{"from", "Brake"}, {"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}, {"duration", 0.1}},
                      {{"from", "Idle"}, {"to", "Throttle"}, {"conditions", Json::array({{{"param", "throttle"}}})}, {"duration", 0.05}},
                      {{"from", "Throttle"},
                       {"to", "Idle"},
                       {"conditions", Json::array({{{"param", "throttle"}, {"mode", "ifNot"}}})},
                       {"duration", 0.12}}})}};
    return {{"type", "Animator"}, {"controller", controller}};
}

// Components refer to nodes by name path, such as "Body/Decal" or "PositionShake/parentTrans".
// Renaming or moving a node here means changing the paths in the components at the end as well.
Json BuildTemplate(const BikeRow& row, const std::string& firstGlove) {
    const Variant v = VariantFor(row);
    const BikeParts b = BuildBike(v);
    float helmetTop = 0;
    // The rider is posed on the finished bike, so BuildBike has to run first. The helmetTop set
    // here sizes the collider and places the camera anchor.
    const Parts rider = BuildRider(v, b.pose, helmetTop);

    // The same paint fills the second slot of both Body and SteerParts, the two nodes MotoColor
    // lists, so tank and steered parts start in one colour.
    const Json paint = {{"name", "change_" + row.name}, {"shader", "Lit"}, {"properties", {{"_Color", row.color}}}};
    Json glove = {{"name", "Glove"}, {"shader", "Lit"}};
    // With an empty glove table the material simply has no texture entry.
    if (!firstGlove.empty()) glove["properties"] = {{"_MainTex", firstGlove}};
    const Json decal = {{"name", "Decal"}, {"shader", "Lit"}, {"blend", "alpha"}, {"queue", 3000}, {"zWrite", false}};

    Json root = Node(row.name);
    root["tag"] = "Player";
    root["layer"] = 0;
    // The collider is at least 1.2 high, and its centre at half the height puts its underside on
    // the ground at y = 0.
    const float height = std::max(helmetTop, 1.2f);
    AddComponent(root, {{"type", "BoxCollider"},
                        {"isTrigger", true},
                        {"size", Json::array({b.halfWidth * 2, height, b.halfLength * 2})},
                        {"center", Json::array({0, height * 0.5f, 0})}});
    AddComponent(root, {{"type", "Rigidbody"}, {"isKinematic", true}, {"useGravity", false}});

    Json body = Node("Body");
    AddComponent(body, Renderer(MeshOf(b.bodyDetail, &b.bodyPaint), Json::array({"Lit", paint})));
    // The decal surface over the tank: its unit box, turned to look down, spans the tank top.
    Json decalNode = Node("Decal", b.decalCenter, {90, 0, 0});
    // The scale is half the wanted size because the box reaches one unit to each side of its
    // centre: a size of 0.3 needs a scale of 0.15.
    decalNode["transform"]["scale"] = Vec(Mul(b.decalSize, 0.5f));
    AddComponent(decalNode, {{"type", "MeshRenderer"}, {"material", decal}});
    // Nothing is projected until a decal is chosen, so the surface starts hidden.
    AddComponent(decalNode, {{"type", "MeshDecal"}, {"m_Material", decal}, {"serialized", true}});
    AddChild(body, decalNode);
    AddChild(root, body);

    Json lights = Node("Lights");
    AddComponent(lights, Renderer(MeshOf(b.lights), Json::array({"Unlit"})));
    AddChild(root, lights);

    Json riderNode = Node("Rider");
    AddComponent(riderNode, Renderer(MeshOf(rider), Json::array({"Lit"})));
    AddChild(root, riderNode);

    // Steering: the head turns about the raked axis; its parts are kept in the bike's own frame.
    const V3 undo = Mul(RotateX(b.steerHead, b.rake), -1.0f);
    // SteerHead moves to the head point p and turns by -rake; SteerParts turns by +rake and shifts
    // by undo, which is -p turned by +rake. At rest the two cancel, so a part modelled at v in the
    // bike's frame ends up at v. Changing one without the other displaces the whole front end.
    Json steerHead = Node("SteerHead", b.steerHead, {-b.rake, 0, 0});
    Json handle = Node("handleWheelTrans");
    // This is the node MotorMover turns. Its own y axis is the raked steering axis, because
    // SteerHead above it carries the tilt.
    handle["transform"] = {{"position", Json::array({0, 0, 0})}, {"rotation", Json::array({0, 0, 0})}};
    Json steer = Node("SteerParts", undo, {b.rake, 0, 0});
    AddComponent(steer, Renderer(MeshOf(b.steerDetail, &b.steerPaint), Json::array({"Lit", paint})));
    // The grip point is in the bike's frame, which SteerParts restores, so it can be used as it
    // stands; the left hand takes its mirror image.
    const V3 grip = b.pose.grip;
    Json left = Node("LeftHand", Flip(grip));
    AddComponent(left, Renderer(Mesh(BuildGlove(false).list), Json::array({glove})));
    Json right = Node("RightHand", grip);
    AddComponent(right, Renderer(Mesh(BuildGlove(true).list), Json::array({glove})));
    // Only the right hand is animated; rightHandAnimator below points to this node.
    AddComponent(right, HandAnimator());
    AddChild(steer, left);
    AddChild(steer, right);
    AddChild(handle, steer);
    AddChild(steerHead, handle);
    AddChild(root, steerHead);

    // Lies at ground height, half a wheelbase behind the origin.
    AddChild(root, Node("wheeliePos", {0, 0, -b.wheelbase * 0.5f}));
    // Set 0.05 ahead of the headlight and dipped by 6 degrees. It starts inactive and is handed to
    // MotorMover by name.
    Json spot = Node("spotLight", Add(b.headlight, {0, 0, 0.05f}), {6, 0, 0});
    spot["active"] = false;
    AddComponent(spot, {{"type", "Light"}, {"lightType", "Spot"}, {"color", "#FFF1D6"}, {"intensity", 4.6}, {"spotAngle", 65}, {"range", 60}});
    AddChild(root, spot);

    // The camera anchor rides on the shaking child, behind and above the rider.
    Json shake = Node("PositionShake");
    AddComponent(shake, {{"type", "PositionShake"}});
    // With the helmet top at 1.5 the anchor sits at height 1.8, 2.3 behind the origin, looking 15
    // degrees down.
    AddChild(shake, Node("parentTrans", {0, helmetTop + 0.3f, -2.3f}, {15, 0, 0}));
    AddChild(root, shake);

    // What the ride reads from the bike: motion, gears, sound, camera, paint and decal.
    const std::string steerPath = "SteerHead/handleWheelTrans/SteerParts";
    const float rpm = MaxRpm(v.engine);
    AddComponent(root, {{"type", "MotorMover"},
                        {"hasSpotlight", true},
                        {"spotLight", "spotLight"},
                        {"wheeliePos", "wheeliePos"},
                        {"halfWidth", b.halfWidth},
                        {"frontLength", b.halfLength},
                        {"rotateHandleAroundY", true},
                        {"handleWheelTrans", "SteerHead/handleWheelTrans"},
                        {"handRenderer", Json::array({steerPath + "/LeftHand", steerPath + "/RightHand"})},
                        {"rightHandAnimator", steerPath + "/RightHand"},
                        {"wheelieCamHeightCoeff", WheelieRise(v.kind)},
                        {"wheelieCamStrafeCoeff", WheelieStrafe(v.kind)},
                        {"GearRatio", GearRatios(row.topKmh, rpm, v.gears)},
                        {"MaxEngineRPM", rpm},
                        {"FinalGearRatio", kFinalGearRatio}});
    AddComponent(root, {{"type", "VehicleAudio"}, {"EngineSound", EngineSound(v.engine)}});
    AddComponent(root, {{"type", "MotoPlayerCamera"}, {"parentTrans", "PositionShake/parentTrans"}});
    AddComponent(root, {{"type", "MotoColor"}, {"objs", Json::array({"Body", steerPath})}});
    AddComponent(root, {{"type", "MotoDecals"}, {"mrs_1", "Body/Decal"}});
    return root;
}

}  // namespace

// Reads all the tables before writing anything, so a motorbike row that fails its checks ends the
// run before this function has written a file.
void WriteBikes(const Context& ctx) {
    const std::filesystem::path tables = ctx.config / "ExcelData";
    const SpeedRule rule = ReadSpeedRule(ctx.config / "SORes" / "GameTotal_SO.json");
    std::vector<BikeRow> rows;
    ReadBikeRows(tables / "MotorPropertiesExcelData.json", rule, rows);
    // This table is optional. It adds to the same rows, so a bike named in both gets one template,
    // geared for the faster entry.
    if (std::filesystem::exists(tables / "MotorProperties_eExcelData.json"))
        ReadBikeRows(tables / "MotorProperties_eExcelData.json", rule, rows);
    const std::vector<GloveRow> gloves = ReadGloveRows(tables / "MotoHandsExcelData.json");
    // Each bike starts with the first glove of the table; an empty table gives an empty address,
    // which BuildTemplate tests for.
    const std::string firstGlove = gloves.empty() ? std::string() : gloves.front().address;

    for (const GloveRow& g : gloves) WriteGlove(g, ctx.out);
    // Names are distinct after the merge, so no prefab overwrites another from the same run,
    // except where a file system ignores case.
    for (const BikeRow& row : rows) WriteJson(ctx.out / "prefabs" / (row.name + ".json"), BuildTemplate(row, firstGlove));
    std::printf("models: %zu motorbikes, %zu gloves\n", rows.size(), gloves.size());
}

}  // namespace models
