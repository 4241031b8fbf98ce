/*
 * Builds animation clips, either by chained calls or from JSON. FromJson checks the loop flag,
 * then sends each curve entry through ReadCurve and adds the good ones with AddCurve, and reads
 * the length last. A faulty entry costs only itself: it is logged and the rest of the clip is
 * still read.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/log/Log.h"
#include "engine/reflect/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace eng {

// The clip grows to the latest key of its curves until SetLength fixes the length. Curves ending
// at 0.5 and 1.2 give 1.2; after SetLength(1) a further curve leaves it at 1.
AnimationClip& AnimationClip::AddCurve(std::string path, ClipProperty property, AnimationCurve curve) {
    if (!lengthGiven) clipLength = std::max(clipLength, curve.EndTime());
    curves.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

// Negative lengths become 0. From here on AddCurve no longer changes the length, even if keys lie
// beyond it.
AnimationClip& AnimationClip::SetLength(float seconds) {
    clipLength = std::max(0.0f, seconds);
    lengthGiven = true;
    return *this;
}

// Names are matched exactly, case included; on false, out keeps its old value.
bool AnimationClip::ParseProperty(std::string_view name, ClipProperty& out) {
    if (name == "position") out = ClipProperty::Position;
    else if (name == "rotation") out = ClipProperty::Rotation;
    else if (name == "scale") out = ClipProperty::Scale;
    else return false;
    return true;
}

namespace {

// On failure out may already hold the first components, so callers must drop it when this returns
// false.
bool ReadVec3(const nlohmann::json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        std::string err;
        if (!ReadNumber(j[i], out[int(i)], err)) return false;
    }
    return true;
}

// One curve, or an error text.
bool ReadCurve(const nlohmann::json& j, ClipCurve& out, std::string& err) {
    if (!j.is_object()) {
        err = "expected an object";
        return false;
    }
    auto path = j.find("path");
    if (path != j.end() && !path->is_string()) {
        err = "\"path\" must be a string";
        return false;
    }
    // A missing path means the animated object itself.
    out.path = path == j.end() ? "" : path->get<std::string>();
    auto prop = j.find("property");
    if (prop == j.end() || !prop->is_string() || !AnimationClip::ParseProperty(prop->get<std::string>(), out.property)) {
        err = "\"property\" must be \"position\", \"rotation\" or \"scale\"";
        return false;
    }
    // Stays linear when "interp" is absent; a present but unknown mode rejects the curve.
    CurveInterpolation mode = CurveInterpolation::Linear;
    if (auto interp = j.find("interp"); interp != j.end()) {
        if (!interp->is_string() || !AnimationCurve::ParseInterpolation(interp->get<std::string>(), mode)) {
            err = "\"interp\" must be \"linear\", \"smooth\" or \"step\"";
            return false;
        }
    }
    auto keys = j.find("keys");
    if (keys == j.end() || !keys->is_array() || keys->empty()) {
        err = "\"keys\" must be a non-empty array of [time, [x, y, z]]";
        return false;
    }
    std::vector<AnimationCurve::Key> list;
    for (size_t i = 0; i < keys->size(); ++i) {
        const auto& k = (*keys)[i];
        AnimationCurve::Key key;
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !ReadVec3(k[1], key.value)) {
            err = "keys[" + std::to_string(i) + "] must be [time, [x, y, z]]";
            return false;
        }
        std::string range;
        // The shape was checked above, so a failure here is about the number itself and carries
        // ReadNumber's own text.
        if (!ReadNumber(k[0], key.time, range)) {
            err = "keys[" + std::to_string(i) + "]: " + range;
            return false;
        }
        // Written as a negated comparison so that NaN, which fails every comparison, is rejected
        // too.
        if (!(key.time >= 0)) {
            err = "keys[" + std::to_string(i) + "] has a negative time";
            return false;
        }
        list.push_back(key);
    }
    // Keys may be listed in any order, since the constructor sorts them by time.
    out.curve = AnimationCurve(std::move(list), mode);
    return true;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, const std::string& where) {
    auto clip = std::make_shared<AnimationClip>();
    if (!j.is_object()) {
        Log::Error("Anim", "{}: a clip must be an object; using an empty clip", where);
        return clip;
    }
    if (auto loop = j.find("loop"); loop != j.end()) {
        if (loop->is_boolean())
            clip->looping = loop->get<bool>();
        else
            Log::Error("Anim", "{}.loop: expected true or false", where);
    }
    if (auto curves = j.find("curves"); curves != j.end()) {
        if (!curves->is_array()) {
            Log::Error("Anim", "{}.curves: expected an array", where);
        } else {
            for (size_t i = 0; i < curves->size(); ++i) {
                ClipCurve c;
                std::string err;
                if (ReadCurve((*curves)[i], c, err))
                    clip->AddCurve(std::move(c.path), c.property, std::move(c.curve));
                else
                    Log::Error("Anim", "{}.curves[{}]: {}; curve left out", where, i, err);
            }
        }
    }
    // Without a valid "length" the clip keeps the one AddCurve worked out from the keys. A valid
    // one replaces it, whether shorter or longer.
    if (auto length = j.find("length"); length != j.end()) {
        float seconds = -1;
        std::string range;
        if (ReadNumber(*length, seconds, range) && seconds >= 0)
            clip->SetLength(seconds);
        else
            Log::Error("Anim", "{}.length: expected a number of seconds, 0 or more", where);
    }
    return clip;
}

}  // namespace eng
