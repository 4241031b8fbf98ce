/*
 * Binds the component types of the menus, the in-run display, the result screens, the popups and
 * the decal tool to the keys that templates and scenes use. Each chain names one type and pairs
 * data keys with pointers to its members, so filling a plain member needs no code in the screen
 * itself. Two members need more than that and go through Custom, with a reader that checks the
 * JSON and reports failure through an error string. RegisterScreens is the entry point and calls a
 * helper for the reward popups and the sign-in last.
 */
#include "screens/RegisterScreens.h"

#include "core/ObjectsPool.h"
#include "core/RegisterCoreUi.h"
#include "data/AssetMember.h"
#include "data/PoliceRoleTips_SO.h"
#include "engine/reflect/ComponentRegistry.h"
#include "engine/render/RenderFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/showcase/PaletteColor.h"
#include "screens/MeshDecal.h"
#include "screens/U_Gameplay.h"
#include "screens/U_GameSelect.h"
#include "screens/U_Loading.h"
#include "screens/U_Main.h"
#include "screens/U_NetError.h"
#include "screens/U_NewSelect.h"
#include "screens/U_Pause.h"
#include "screens/U_ProgressBar.h"
#include "screens/U_Settlement.h"
#include "screens/U_SettlementBoss.h"
#include "screens/U_SettlementPolice.h"
#include "screens/U_SettlementPoliceEscapeTask.h"
#include "screens/U_Popup1.h"
#include "screens/U_Popup2.h"
#include "screens/U_Popup3.h"
#include "screens/U_Popup4.h"
#include "screens/U_Popup6.h"
#include "screens/U_Popup9.h"
#include "screens/U_SignIn.h"
#include "screens/U_Splash.h"
#include "screens/U_Store.h"
#include "screens/U_StoreItem.h"
#include "screens/U_PlaneOver.h"
#include "screens/U_Popup5.h"
#include "screens/U_Popup7.h"
#include "screens/U_Popup7_1.h"
#include "screens/U_Resurrection.h"
#include "screens/U_RoadBlock.h"
#include "screens/U_Setting.h"
#include "screens/U_TopBar.h"

namespace {

// One day of the sign-in cycle: {"state": 0 coins | 1 gems | 2 bike, "num": amount}.
bool ReadSignInItems(U_SignIn& screen, const nlohmann::json& j, eng::FieldContext&, std::string& err) {
    // An empty array passes this test and ends up replacing the screen's list with an empty one;
    // an object or a null is refused.
    if (!j.is_array()) {
        err = "expected an array";
        return false;
    }
    // Days are collected in a local list and handed over only after the last one has passed, so a
    // bad cell halfway leaves the screen's previous list untouched.
    std::vector<SignInItemData> items;
    for (const nlohmann::json& cell : j) {
        SignInItemData item;
        // A cell that is not an object gets end() for both look-ups, so the two iterators exist in
        // either case and the test below can cover a wrong type and a missing key together.
        const auto state = cell.is_object() ? cell.find("state") : cell.end();
        const auto num = cell.is_object() ? cell.find("num") : cell.end();
        // The order of the tests matters: the iterators are dereferenced only once the cell is
        // known to be an object holding both keys. A number written as 1.0 is a float to the
        // parser and is refused, as is the string "1".
        if (!cell.is_object() || state == cell.end() || num == cell.end() || !state->is_number_integer() ||
            !num->is_number_integer()) {
            // Each accepted cell adds one entry, so the list's size is the zero-based index of the
            // failing cell: a fault in the third day reads "item 2".
            err = "item " + std::to_string(items.size()) + ": expected {\"state\": int, \"num\": int}";
            return false;
        }
        // The values are read in 64 bits so that the range test sees them before they are
        // narrowed. An amount of 5000000000 is therefore refused here, where a direct read into
        // int could have turned it into some other number.
        const int64_t s = state->get<int64_t>(), n = num->get<int64_t>();
        // Both upper bounds lie within a 32-bit int, which makes the two casts below exact. Zero
        // is accepted for the amount.
        if (s < 0 || s > 2 || n < 0 || n > 1000000000) {
            err = "item " + std::to_string(items.size()) + ": state 0-2 and num 0-1000000000 expected";
            return false;
        }
        item.state = int(s);
        item.num = int(n);
        items.push_back(item);
    }
    // This is the only write to the screen. The old list is replaced as a whole, not appended to,
    // so reading the key again does not pile up days.
    screen.signInItemData = std::move(items);
    return true;
}

// Kept apart from RegisterScreens only as a grouping: it works on the same registry and has no
// state of its own. A new reward popup needs its line here or in RegisterScreens, not in both.
void RegisterRewardScreens(eng::ComponentRegistry& registry) {
    RegisterScreen<U_Popup1>(registry);
    RegisterScreen<U_Popup2>(registry);
    RegisterScreen<U_Popup3>(registry);
    RegisterScreen<U_Popup4>(registry);
    RegisterScreen<U_Popup6>(registry)
        .Field("descriptionText", &U_Popup6::descriptionText)
        .Field("modeImageRoot", &U_Popup6::modeImageRoot);
    // The left and right choice have the same three entries each: the button, its select flag and
    // its text. A change to one side's keys normally needs the same change on the other.
    RegisterScreen<U_Popup9>(registry)
        .Field("leftButton", &U_Popup9::leftButton)
        .Field("leftButtonSelectFlag", &U_Popup9::leftButtonSelectFlag)
        .Field("leftButtonText", &U_Popup9::leftButtonText)
        .Field("rightButton", &U_Popup9::rightButton)
        .Field("rightButtonSelectFlag", &U_Popup9::rightButtonSelectFlag)
        .Field("rightButtonText", &U_Popup9::rightButtonText)
        .Field("desText", &U_Popup9::desText)
        .Field("continueButton", &U_Popup9::continueButton);
    // The screen takes two separate lists: "items" is bound directly, while "signInItemData" goes
    // through ReadSignInItems, because its cells are checked for range and the plain binding has
    // no place for that check.
    RegisterScreen<U_SignIn>(registry)
        .Field("items", &U_SignIn::items)
        .Custom("signInItemData", ReadSignInItems);
}

}  // namespace

// Takes the registry by reference and only adds to it. Each type is registered once across this
// function and the helper it ends with, so look for an existing chain before adding one.
void RegisterScreens(eng::ComponentRegistry& registry) {
    // The bindings fall into two groups: the settings that steer a projection, and the finished
    // arrays of one already made. The members built and submeshTriangles have no key here, so
    // these bindings do not fill them from data.
    registry.Register<MeshDecal>("MeshDecal")
        .Field("targetMesh", &MeshDecal::targetMesh)
        .Field("m_Material", &MeshDecal::m_Material)
        .Field("offset", &MeshDecal::offset)
        .Field("removeBackfaces", &MeshDecal::removeBackfaces)
        .Field("serialized", &MeshDecal::serialized)
        .Field("hideComponents", &MeshDecal::hideComponents)
        // A serialized decal's finished geometry, applied when it is enabled.
        .Field("vertices", &MeshDecal::vertices)
        .Field("normals", &MeshDecal::normals)
        .Field("tangents", &MeshDecal::tangents)
        .Field("uvs", &MeshDecal::uvs)
        .Field("originalUVs", &MeshDecal::originalUVs)
        .Field("triangles", &MeshDecal::triangles);

    // Register takes the type's name as a string, whereas the RegisterScreen calls pass the type
    // alone. The string is independent of the C++ name, so renaming the class leaves the key used
    // by data as it was until the string is changed too.
    registry.Register<U_ProgressBar>("U_ProgressBar")
        .Field("progress", &U_ProgressBar::progress)
        .Field("txt1", &U_ProgressBar::txt1)
        .Field("txtDesc", &U_ProgressBar::txtDesc);
    registry.Register<U_Splash>("U_Splash");
    RegisterScreen<U_Loading>(registry);
    RegisterScreen<U_NetError>(registry);

    // Menus.
    RegisterScreen<U_Main>(registry);
    // The keys inter_DisableClick, leftPos, leftRedDot and rightRedDot occur again in the
    // U_Setting chain below. The two chains share nothing, so renaming such a key in the data
    // means editing both.
    RegisterScreen<U_Pause>(registry)
        .Field("inter_DisableClick", &U_Pause::inter_DisableClick)
        .Field("leftPos", &U_Pause::leftPos)
        .Field("debugObj", &U_Pause::debugObj)
        .Field("InputField0", &U_Pause::InputField0)
        .Field("InputField1", &U_Pause::InputField1)
        .Field("InputField2", &U_Pause::InputField2)
        .Field("InputField3", &U_Pause::InputField3)
        .Field("InputField4", &U_Pause::InputField4)
        .Field("InputField5", &U_Pause::InputField5)
        .Field("leftRedDot", &U_Pause::leftRedDot)
        .Field("rightRedDot", &U_Pause::rightRedDot);
    // Member pointers here name U_Setting, even where the key equals one of U_Pause; copying a
    // line between the chains without changing the class would bind the wrong type's member.
    RegisterScreen<U_Setting>(registry)
        .Field("inter_DisableClick", &U_Setting::inter_DisableClick)
        .Field("leftPos", &U_Setting::leftPos)
        .Field("leftRedDot", &U_Setting::leftRedDot)
        .Field("rightRedDot", &U_Setting::rightRedDot)
        .Field("debug_slider", &U_Setting::debug_slider);
    RegisterScreen<U_TopBar>(registry)
        .Field("motoLvBar", &U_TopBar::motoLvBar)
        .Field("backMainBtn", &U_TopBar::backMainBtn)
        .Field("setBtn", &U_TopBar::setBtn)
        .Field("addCoinBtn", &U_TopBar::addCoinBtn)
        .Field("addGemBtn", &U_TopBar::addGemBtn)
        .Field("redDot", &U_TopBar::redDot);
    // The screen tests these references before use, so a missing one drops its part of the display
    // without an error. Child order counts for two of them: the child of "times" whose index
    // equals the level's weatherID is shown, and "ways" needs the one-way sign as child 0 and the
    // two-way sign as child 1. The cards must share one parent, since the row is found through
    // careerButton.
    RegisterScreen<U_GameSelect>(registry)
        .Field("startButton", &U_GameSelect::startButton)
        .Field("upgradeButton", &U_GameSelect::upgradeButton)
        .Field("upgradeRedDot", &U_GameSelect::upgradeRedDot)
        .Field("selectedFlg", &U_GameSelect::selectedFlg)
        .Field("careerButton", &U_GameSelect::careerButton)
        .Field("careerLevelText", &U_GameSelect::careerLevelText)
        .Field("careerSpeedLabel", &U_GameSelect::careerSpeedLabel)
        .Field("careerSpeedText", &U_GameSelect::careerSpeedText)
        .Field("hardTipText", &U_GameSelect::hardTipText)
        .Field("ways", &U_GameSelect::ways)
        .Field("times", &U_GameSelect::times)
        .Field("endlessButton", &U_GameSelect::endlessButton)
        .Field("endlessLockedObjs", &U_GameSelect::endlessLockedObjs)
        .Field("endlessUnlockObjs", &U_GameSelect::endlessUnlockObjs)
        .Field("endlessScoreText", &U_GameSelect::endlessScoreText)
        .Field("endlessUnlockText", &U_GameSelect::endlessUnlockText)
        .Field("timeTrialButton", &U_GameSelect::timeTrialButton)
        .Field("timeTrialLockedObjs", &U_GameSelect::timeTrialLockedObjs)
        .Field("timeTrialUnlockObjs", &U_GameSelect::timeTrialUnlockObjs)
        .Field("timeTrialScoreText", &U_GameSelect::timeTrialScoreText)
        .Field("timeTrialUnlockText", &U_GameSelect::timeTrialUnlockText)
        .Field("bossButton", &U_GameSelect::bossButton)
        .Field("bossLockedObjs", &U_GameSelect::bossLockedObjs)
        .Field("bossUnlockObjs", &U_GameSelect::bossUnlockObjs)
        .Field("bossScoreText", &U_GameSelect::bossScoreText)
        .Field("bossUnlockText", &U_GameSelect::bossUnlockText)
        .Field("kfBtn", &U_GameSelect::kfBtn);
    RegisterScreen<U_NewSelect>(registry)
        .Field("uNewSelectItem", &U_NewSelect::uNewSelectItem)
        .Field("scroll", &U_NewSelect::scroll);
    RegisterScreen<U_Store>(registry)
        .Field("motoScroll", &U_Store::motoScroll)
        .Field("buyBtn", &U_Store::buyBtn)
        .Field("startBtn", &U_Store::startBtn)
        .Field("paletteColorPicker", &U_Store::paletteColorPicker)
        .Field("dataView", &U_Store::dataView)
        .Field("dataViewBtnBars", &U_Store::dataViewBtnBars)
        .Field("repaintPrice", &U_Store::repaintPrice);
    // Registered with its name spelled out, like U_ProgressBar and U_Splash, and not through
    // RegisterScreen.
    registry.Register<U_StoreItem>("U_StoreItem")
        .Field("img", &U_StoreItem::img)
        .Field("namer", &U_StoreItem::namer)
        .Field("kk_1", &U_StoreItem::kk_1)
        .Field("select", &U_StoreItem::select);
    // The longest chain, and the only one in this function with a Custom entry: the police tips
    // are an asset that has to be loaded, while the other keys bind straight to members.
    RegisterScreen<U_Gameplay>(registry)
        .Field("qiziItems", &U_Gameplay::qiziItems)
        .Field("missionFinishLine", &U_Gameplay::missionFinishLine)
        .Field("wheelieProgress_left", &U_Gameplay::wheelieProgress_left)
        .Field("wheelieProgress_right", &U_Gameplay::wheelieProgress_right)
        .Field("bar1", &U_Gameplay::bar1)
        .Field("bar2", &U_Gameplay::bar2)
        .Field("bar3", &U_Gameplay::bar3)
        .Field("reverseBar", &U_Gameplay::reverseBar)
        .Field("highBar", &U_Gameplay::highBar)
        .Field("comboBar", &U_Gameplay::comboBar)
        .Field("coinBar", &U_Gameplay::coinBar)
        .Field("scoreBar", &U_Gameplay::scoreBar)
        .Field("scoreBar1", &U_Gameplay::scoreBar1)
        .Field("imgThunder", &U_Gameplay::imgThunder)
        .Field("redDot", &U_Gameplay::redDot)
        .Field("bossHpBar", &U_Gameplay::bossHpBar)
        .Field("bossHpText", &U_Gameplay::bossHpText)
        .Field("bossRemainTime", &U_Gameplay::bossRemainTime)
        .Field("playerHpFlagRoot", &U_Gameplay::playerHpFlagRoot)
        .Field("scoretxt_pools", &U_Gameplay::scoretxt_pools)
        .Field("bottomLeftGroup", &U_Gameplay::bottomLeftGroup)
        .Field("bottomRightGroup", &U_Gameplay::bottomRightGroup)
        .Field("roleTips", &U_Gameplay::roleTips)
        // The police tip table, by address.
        .Custom("policeRoleTips_SO",
                [](U_Gameplay& hud, const nlohmann::json& j, eng::FieldContext&, std::string& e) {
                    // The type is tested first because j.get<std::string>() throws on a value that
                    // is not a string; this way a wrong type becomes an ordinary error text and
                    // the member keeps what it held.
                    if (!j.is_string()) {
                        e = "expected an asset address";
                        return false;
                    }
                    // The loader gets the same error string, so its message reaches the caller
                    // unchanged.
                    hud.policeRoleTips_SO =
                        LoadAssetMember<PoliceRoleTips_SO>(j.get<std::string>(), &PoliceRoleTips_SO::Load, e);
                    // The result is stored before it is tested, so a load that yields null also
                    // clears the member, unlike the sign-in reader, which leaves its member alone
                    // on failure.
                    return hud.policeRoleTips_SO != nullptr;
                })
        .Field("police_taotuo_Tip", &U_Gameplay::police_taotuo_Tip)
        .Field("scanProgress", &U_Gameplay::scanProgress)
        .Field("scanProgress_Bar", &U_Gameplay::scanProgress_Bar)
        .Field("obsTips", &U_Gameplay::obsTips)
        .Field("topColor_to", &U_Gameplay::topColor_to)
        .Field("bottomColor_to", &U_Gameplay::bottomColor_to);

    // The numbered text keys are not continuous: there is no entry for txt5 or txt10, so a loop
    // over the numbers would not match this list.
    RegisterScreen<U_Settlement>(registry)
        .Field("lvFill_1", &U_Settlement::lvFill_1)
        .Field("score_txt", &U_Settlement::score_txt)
        .Field("win_txt", &U_Settlement::win_txt)
        .Field("fail_txt", &U_Settlement::fail_txt)
        .Field("win_Image", &U_Settlement::win_Image)
        .Field("txt1", &U_Settlement::txt1)
        .Field("txt2", &U_Settlement::txt2)
        .Field("txt3", &U_Settlement::txt3)
        .Field("txt4", &U_Settlement::txt4)
        .Field("txt6", &U_Settlement::txt6)
        .Field("txt7", &U_Settlement::txt7)
        .Field("txt8", &U_Settlement::txt8)
        .Field("txt9", &U_Settlement::txt9)
        .Field("txt11", &U_Settlement::txt11)
        .Field("functionBtnText", &U_Settlement::functionBtnText)
        .Field("extraGemDesText", &U_Settlement::extraGemDesText);
    // The win and the fail side each have a root and a stamp of their own, while the reward text
    // and the two buttons are bound once.
    RegisterScreen<U_SettlementBoss>(registry)
        .Field("winRoot", &U_SettlementBoss::winRoot)
        .Field("failRoot", &U_SettlementBoss::failRoot)
        .Field("winStamp", &U_SettlementBoss::winStamp)
        .Field("failStamp", &U_SettlementBoss::failStamp)
        .Field("rewardText", &U_SettlementBoss::rewardText)
        .Field("leftButton", &U_SettlementBoss::leftButton)
        .Field("rightButton", &U_SettlementBoss::rightButton);
    RegisterScreen<U_SettlementPolice>(registry)
        .Field("title", &U_SettlementPolice::title)
        .Field("policeDes", &U_SettlementPolice::policeDes)
        .Field("fines", &U_SettlementPolice::fines)
        .Field("continueButton", &U_SettlementPolice::continueButton)
        .Field("homeButton", &U_SettlementPolice::homeButton)
        .Field("coinBarText", &U_SettlementPolice::coinBarText)
        .Field("finesText", &U_SettlementPolice::finesText);
    // The keys coinBarText and finesText are the same as in U_SettlementPolice, but they bind this
    // class's own members.
    RegisterScreen<U_SettlementPoliceEscapeTask>(registry)
        .Field("coinBarText", &U_SettlementPoliceEscapeTask::coinBarText)
        .Field("finesText", &U_SettlementPoliceEscapeTask::finesText);

    // The revive offer and the in-run popups.
    RegisterScreen<U_Resurrection>(registry)
        .Field("countdown", &U_Resurrection::countdown)
        .Field("leftBG", &U_Resurrection::leftBG)
        .Field("rightBG", &U_Resurrection::rightBG);
    RegisterScreen<U_PlaneOver>(registry);
    RegisterScreen<U_RoadBlock>(registry)
        .Field("imgs_1", &U_RoadBlock::imgs_1)
        .Field("imgs_2", &U_RoadBlock::imgs_2);
    RegisterScreen<U_Popup5>(registry)
        .Field("scoreText", &U_Popup5::scoreText)
        .Field("motoImage", &U_Popup5::motoImage);
    RegisterScreen<U_Popup7>(registry)
        .Field("continueButton", &U_Popup7::continueButton)
        .Field("img1", &U_Popup7::img1)
        .Field("img2", &U_Popup7::img2);
    RegisterScreen<U_Popup7_1>(registry).Field("continueButton", &U_Popup7_1::continueButton);
    // The reward popups and the sign-in are added through the same registry, so callers need only
    // RegisterScreens.
    RegisterRewardScreens(registry);
}
