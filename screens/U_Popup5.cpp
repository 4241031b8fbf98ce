/*
 * Shows a new distance record and the picture of the current motorbike. Open first blanks both,
 * then fills them step by step: the distance comes from the single argument, the picture from the
 * player's motorbike through MotorTable and the motorbike atlas. A failed step leaves what follows
 * blank.
 */
#include "screens/U_Popup5.h"

#include "core/AtlasManager.h"
#include "core/AudioManager.h"
#include "core/Debugger.h"
#include "data/AtlasSoConfig.h"
#include "data/MotorTable.h"
#include "data/PlayerDataStore.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "screens/PopupChildren.h"

#include <any>
#include <optional>

namespace {

constexpr const char* kName = "U_Popup5";

// any_cast does not convert between number types, so float and double are each tried; an int
// argument gives nullopt and Open shows nothing.
std::optional<float> Distance(const std::any& arg) {
    if (const float* f = std::any_cast<float>(&arg)) return *f;
    if (const double* d = std::any_cast<double>(&arg)) return float(*d);
    return std::nullopt;
}

}  // namespace

void U_Popup5::Awake() {
    BaseUI::Awake();
    if (eng::Transform* root = PopupChildren::Find(transform(), kName, "root"))
        animPanel = dynamic_cast<eng::RectTransform*>(root);
    if (!scoreText) PopupChildren::LogMissing(kName, "scoreText");
    if (!motoImage) PopupChildren::LogMissing(kName, "motoImage");
}

void U_Popup5::Open(const UIArgs& args) {
    BaseUI::Open(args);
    // Until a record is given, the popup shows neither a distance nor a picture.
    if (eng::Text* t = scoreText.Get()) t->SetText("");
    if (eng::Image* image = motoImage.Get()) image->gameObject().SetActive(false);
    if (args.size() != 1) return;
    const std::optional<float> km = Distance(args[0]);
    if (!km) {
        Debugger::LogWarning("U_Popup5: the record distance is not a number, nothing is shown");
        return;
    }
    // Two decimals: 1.5 gives 1.50km. The text is set before the picture is looked up, so the
    // distance shows even when no picture is found.
    if (eng::Text* t = scoreText.Get()) t->SetText(eng::TextFormat::Format("{0:F2}km", *km));
    eng::Image* image = motoImage.Get();
    const D_Player* player = PlayerDataStore::Instance().DPlayer.get();
    if (!image || !player) return;
    const std::string name = MotorTable::GetMotor(player->currentMoto).template_2;
    const AtlasSoConfig* atlases = AtlasManager::Instance().atlasSoConfig.get();
    // A missing config, a missing atlas and an unknown name all end in a null sprite and share the
    // error below.
    std::shared_ptr<eng::Sprite> sprite = atlases && atlases->motoAtlas ? atlases->motoAtlas->Find(name) : nullptr;
    if (!sprite) {
        Debugger::LogError("U_Popup5: motorbike picture '" + name + "' is not in the motorbike atlas, no picture shown");
        return;
    }
    image->SetSprite(std::move(sprite));
    // Switched on after the sprite is set, so the image does not appear without its picture.
    image->gameObject().SetActive(true);
}

void U_Popup5::OnButtonClick(const std::string& name) {
    AudioManager::Instance().PlayEffect("click");
    if (name == "btn1") Close(true);
}
