#include "core/RegisterCoreUi.h"

#include "core/AudioItem.h"
#include "core/FixedMult.h"
#include "core/Toast.h"

#include <array>
#include <string_view>

namespace {

// An enumeration field written as its name ("Center_Pop") or its number.
template <class E, size_t N>
bool ReadEnum(const nlohmann::json& j, E& out, const std::array<std::string_view, N>& names, std::string& err) {
    if (j.is_number_integer()) {
        int64_t value = eng::JsonIndex(j);
        if (value < 0 || value >= int64_t(N)) {
            err = "value " + std::to_string(value) + " is out of range";
            return false;
        }
        out = static_cast<E>(value);
        return true;
    }
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        for (size_t i = 0; i < N; ++i)
            if (names[i] == name) {
                out = static_cast<E>(i);
                return true;
            }
        err = "unknown value '" + name + "'";
        return false;
    }
    err = "expected a name or a number";
    return false;
}

constexpr std::array<std::string_view, 7> kAnimNames = {"None", "Center_Pop", "Left_Slider", "Right_Slider",
                                                         "Top_Slider", "Down_Slider", "Alpha_Gradual"};
constexpr std::array<std::string_view, 4> kMultNames = {"None", "Txt", "Pic", "Obj"};

bool ReadPicRatioSize(const nlohmann::json& j, PicRatioSize& out, eng::FieldContext& ctx, std::string& err) {
    if (!j.is_object()) {
        err = "expected an object";
        return false;
    }
    for (const auto& [key, value] : j.items()) {
        bool ok = true;
        if (key == "isNativeSize") ok = eng::FieldCodec<bool>::Read(value, out.isNativeSize, ctx, err);
        else if (key == "isRatioSize") ok = eng::FieldCodec<bool>::Read(value, out.isRatioSize, ctx, err);
        else if (key == "h_w") ok = eng::FieldCodec<std::string>::Read(value, out.h_w, ctx, err);
        else if (key == "fixedValue") ok = eng::FieldCodec<float>::Read(value, out.fixedValue, ctx, err);
        else {
            err = "no field '" + key + "'";
            return false;
        }
        if (!ok) {
            err = key + ": " + err;
            return false;
        }
    }
    return true;
}

}  // namespace

bool ReadUIAnimType(const nlohmann::json& j, UIAnimType& out, std::string& err) {
    return ReadEnum(j, out, kAnimNames, err);
}

void RegisterCoreUi(eng::ComponentRegistry& registry) {
    registry.Register<Toast>("Toast");
    registry.Register<AudioItem>("AudioItem");
    registry.Register<FixedMult>("FixedMult")
        .Custom("multiType", [](FixedMult& m, const nlohmann::json& j, eng::FieldContext&, std::string& e) {
            return ReadEnum(j, m.multiType, kMultNames, e);
        })
        .Field("multiName", &FixedMult::multiName)
        .Field("objs", &FixedMult::objs)
        .Custom("picRatioSize", [](FixedMult& m, const nlohmann::json& j, eng::FieldContext& c, std::string& e) {
            return ReadPicRatioSize(j, m.picRatioSize, c, e);
        });
}

