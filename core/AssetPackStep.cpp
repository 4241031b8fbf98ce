/*
 * Makes sure one asset pack is available before the step finishes. Execute ends at once when the
 * facade already has a path for the pack; otherwise it requests delivery and OnResult judges each
 * code that comes back. Both routes close through End, which sets ended before it notifies M_Sdk
 * and finishes the step.
 */
#include "core/AssetPackStep.h"

#include "core/Debugger.h"
#include "platform/M_Sdk.h"
#include "platform/VorlixSdk.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {
constexpr std::string_view kDelivered = "4";
constexpr std::array<std::string_view, 6> kFailed = {"-100", "0", "-200", "5", "8", "6"};
}  // namespace

AssetPackStep::AssetPackStep(std::string name, std::function<void(bool)> callback)
    : padPackName(std::move(name)), complete_cb(std::move(callback)) {}

void AssetPackStep::Execute() {
    Vorlix::VorlixSdk& facade = Vorlix::VorlixSdk::Instance();
    if (!facade.GetAssetPath(padPackName).empty()) {
        End();
        return;
    }
    Debugger::Log("PAD 加载ab包," + padPackName);
    // The delivery callback may outlive this step, so it checks this token before it touches the
    // object.
    std::weak_ptr<int> alive = Alive();
    facade.RequestAssetDelivery(padPackName, [this, alive](const std::string& code, const std::string& message) {
        if (!alive.expired()) OnResult(code, message);
    });
}

void AssetPackStep::OnResult(const std::string& code, const std::string& message) {
    if (ended) {
        Debugger::LogWarning("PAD " + padPackName + " 已结束, 忽略结果 " + code);
        return;
    }
    if (code == kDelivered) {
        Debugger::Log("PAD 加载成功=========" + padPackName);
        if (complete_cb) complete_cb(true);
        End();
    } else if (std::find(kFailed.begin(), kFailed.end(), code) != kFailed.end()) {
        Debugger::LogError("PAD 下载失败:" + padPackName + ", " + code + "," + message);
        if (complete_cb) complete_cb(false);
        End();
    } else {
        // A code in neither list, such as "7", is logged and leaves the step waiting for another.
        Debugger::Log("PAD ========" + padPackName + "==" + code);
    }
}

void AssetPackStep::End() {
    ended = true;
    if (M_Sdk* sdk = M_Sdk::TryGetInstance()) sdk->OnAssetPackDownloaded(padPackName);
    Finish();
}
