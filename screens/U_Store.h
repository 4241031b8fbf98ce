#pragma once
// The garage: every bike as a tile, the selected one on the showcase, buying, upgrading and
// repainting with the colour wheel. The top bar switches it between the bike list and the
// repaint view (ShowBikeList on its way back).

#include "core/BaseUI.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "screens/TopBarView.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class ScrollRect;
class Slider;
class Text;
class Transform;
struct Template;
}  // namespace eng

class PaletteColor;
class U_StoreItem;

class U_Store : public BaseUI {
public:
    static constexpr const char* UIAddress = "U_Store";
    static constexpr int kDefaultRepaintPrice = 1800;

    eng::Ref<eng::ScrollRect> motoScroll;
    int selectedMotoId = -1;
    std::vector<eng::Ref<U_StoreItem>> storeItems;
    eng::Ref<eng::Transform> buyBtn;
    eng::Ref<eng::Transform> startBtn;
    eng::Ref<PaletteColor> paletteColorPicker;
    eng::Ref<eng::Transform> dataView;
    eng::Ref<eng::Transform> dataViewBtnBars;
    std::string page = "moto";
    int buyPrice = 0;
    int repaintMode = -1;
    int repaintPrice = kDefaultRepaintPrice;
    float pickedX = 0;
    float pickedY = 0;
    eng::Color pickedColor{1, 1, 1, 1};
    int upgradeBasePrice = 0;
    int upgradePrice = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Open(const UIArgs& args) override;

    void ShowBikeList();
    void SelectBike(int id);
    void RefreshUpgradeView();
    void SetRepaintMode(int mode);
    void OnPaletteColorChanged(float x, float y, eng::Color colour);
    void StartCareer();
    void StartChallenge();
    void LoadItems();
    void OnItemsLoaded();

    // base + truncate(base x 0.5 x level).
    static int UpgradePriceAt(int base, int level);
    // Whether the tiles have been built since the last Open.
    bool ItemsReady() const { return itemsReady; }

protected:
    void OnButtonClick(const std::string& name) override;
    void OnToggleChanged(const std::string& name, bool isOn) override;

private:
    void Upgrade();
    void Purchase();
    void RepaintPurchase();
    void Shortage();
    void EnterRepaintView();
    void TrackGarage(const char* key, const std::string& value);
    void BuildTiles(const eng::Template& tile);
    void ShowTopBarView(TopBarView view);

    eng::Ref<eng::Slider> powerBar, handlingBar;
    eng::Ref<eng::Text> powerText, handlingText;
    eng::Ref<eng::Text> buy_price, motoName, up_txt, gaizao_txt, gaizao_price;
    eng::Ref<eng::GameObject> gz_colorBtn, upBtn, gaizhuangBtn;
    bool itemsReady = false;
    bool loadingItems = false;
    // A colour was picked on the wheel since the store opened.
    bool hasPick = false;
};
