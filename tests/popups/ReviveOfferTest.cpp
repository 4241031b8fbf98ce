// The revive offer: its countdown on scaled time, the gem, advert and decline buttons, and that
// each offer ends with exactly one answer to the run controller.

#include "PopupsFixture.h"

#include "core/ObjectsPool.h"
#include "platform/LevelEventReporter.h"
#include "screens/U_Resurrection.h"

#include "engine/ui/RectTransform.h"

#include <vector>

namespace {

// Checks the revive offer from opening to its single answer. The tests open it through UIManager,
// let time pass, tap its buttons or call OnAdResult directly, and then count the "Resurrection
// true" and "Resurrection false" lines of the run controller. Gems, used lives, toasts and the
// reported event items confirm what the answer cost. Since the log adds up, a test with several
// offers clears it before each one.
class ReviveOfferTest : public PopupsTest {
protected:
    D_Player& player() { return *PlayerDataStore::Instance().DPlayer; }
    // Looks the offer up anew on each call and gives null once it is closed, which is how the
    // tests see that it is gone.
    U_Resurrection* Offer() { return UIManager::Instance().Get<U_Resurrection>(); }

    std::vector<std::string> Toasts() {
        std::vector<std::string> shown;
        ObjectsPool* pool = UIManager::Instance().MessageToastPools();
        if (!pool) return shown;
        // Inactive children are skipped, so only toasts now on show are returned.
        for (const eng::Transform* child : pool->transform().Children())
            if (child->gameObject().activeSelf())
                if (const eng::Transform* txt = child->Find("txt")) shown.push_back(txt->gameObject().GetComponent<eng::Text>()->text());
        return shown;
    }
};

TEST_F(ReviveOfferTest, CountsDownOnScaledTimeAndDeclinesOnceAtZero) {
    // As it opens: 10 shown, the side panels off screen.
    std::string shownAtOpen;
    float leftAtOpen = 0, rightAtOpen = 0;
    // The fixture's Open would step half a second past the opening, so the starting values are
    // captured in the callback instead.
    UIManager::Instance().Open(U_Resurrection::UIAddress, int(UILayer::Top), {}, [&](BaseUI& screen) {
        auto& offer = dynamic_cast<U_Resurrection&>(screen);
        shownAtOpen = TextOf(offer, "countdown");
        leftAtOpen = offer.leftBG->anchoredPosition().x;
        rightAtOpen = offer.rightBG->anchoredPosition().x;
    }, {});
    ASSERT_TRUE(te.StepUntil([this] { return Offer() != nullptr; }, 60));
    U_Resurrection* offer = Offer();
    EXPECT_EQ(shownAtOpen, "10");
    EXPECT_FLOAT_EQ(leftAtOpen, -U_Resurrection::kSidePanelX);
    EXPECT_FLOAT_EQ(rightAtOpen, U_Resurrection::kSidePanelX);
    EXPECT_TRUE(offer->counting);
    EXPECT_LT(offer->remainingSeconds, 10.0f);
    // The text drops the fraction: one frame of 1/32 s leaves 9.96875, which already shows as 9.
    EXPECT_EQ(TextOf(*offer, "countdown"), "9");

    // A stopped clock holds the countdown; the panels still arrive on real time.
    eng::Time::SetTimeScale(0);
    const float left = offer->remainingSeconds;
    te.StepTime(5);
    EXPECT_EQ(TextOf(*offer, "countdown"), "9");
    EXPECT_FLOAT_EQ(offer->remainingSeconds, left);
    // The panels have crossed to the opposite sign of their starting offset although scaled time
    // stood still.
    EXPECT_FLOAT_EQ(offer->leftBG->anchoredPosition().x, U_Resurrection::kSidePanelX);
    EXPECT_FLOAT_EQ(offer->rightBG->anchoredPosition().x, -U_Resurrection::kSidePanelX);
    eng::Time::SetTimeScale(1);

    // Leaves half a second: the text already reads 0, but the decline comes only when the
    // remaining time itself runs out, in the step after.
    te.StepTime(left - 0.5f);
    ASSERT_NE(Offer(), nullptr);
    EXPECT_EQ(TextOf(*offer, "countdown"), "0");
    EXPECT_EQ(Declined(), 0);
    te.StepTime(1.0f);
    EXPECT_EQ(Declined(), 1);
    EXPECT_EQ(Revived(), 0);
    EXPECT_EQ(Offer(), nullptr);
    // More time after the end must not bring a second decline.
    te.StepTime(2);
    EXPECT_EQ(Declined(), 1);
}

TEST_F(ReviveOfferTest, ButtonsEndTheOfferWithOneAnswer) {
    struct Case {
        const char* name;
        int gems;
        std::vector<const char*> taps;  // in one frame
        int revived, declined, gemsAfter, usedLives;
        bool stillOpen;
    };
    // With two taps in a frame the first one decides: gem then decline revives and takes 3 gems to
    // 2, decline then gem keeps all 3 and uses no life.
    const Case cases[] = {
        {"gem revive", 3, {"yesBtn"}, 1, 0, 2, 1, false},
        {"decline", 3, {"noBtn"}, 0, 1, 3, 0, false},
        {"no gem: toast, the offer stays", 0, {"yesBtn"}, 0, 0, 0, 0, true},
        {"gem then decline in one frame", 3, {"yesBtn", "noBtn"}, 1, 0, 2, 1, false},
        {"decline then gem in one frame", 3, {"noBtn", "yesBtn"}, 0, 1, 3, 0, false},
        {"two gem taps in one frame", 3, {"yesBtn", "yesBtn"}, 1, 0, 2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log, the used lives and the event items would carry over from the previous case, and
        // an old "out_pay" would pass for a new one.
        te.logs().Clear();
        GameStateData::usedLifeCount = 0;
        LevelEventReporter::eventItems.Clear();
        player().gem = c.gems;
        U_Resurrection* offer = Open<U_Resurrection>();
        ASSERT_NE(offer, nullptr);
        // No step between the taps, so the second one reaches an offer that has been answered but
        // is not yet gone.
        for (const char* tap : c.taps) EXPECT_TRUE(Tap(*offer, tap)) << tap;
        te.Step(2);
        EXPECT_EQ(Revived(), c.revived);
        EXPECT_EQ(Declined(), c.declined);
        EXPECT_EQ(player().gem, c.gemsAfter);
        EXPECT_EQ(GameStateData::usedLifeCount, c.usedLives);
        EXPECT_EQ(Offer() != nullptr, c.stillOpen);
        const Vorlix::KVValue* action = LevelEventReporter::eventItems.Find("action");
        // The left side is true only if an "action" item exists and reads "out_pay", so this also
        // demands that a decline or a refused tap reports no payment.
        EXPECT_EQ(action && Vorlix::KVValueText(*action) == "out_pay", c.revived == 1);
        if (c.stillOpen) {
            EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough gems!"});
            EXPECT_TRUE(Offer()->counting);
            // The countdown decides in the end.
            te.StepTime(10);
            EXPECT_EQ(Declined(), 1);
            EXPECT_EQ(Offer(), nullptr);
        }
        te.StepTime(1);
    }
}

TEST_F(ReviveOfferTest, AnAdvertRevivesOnlyWhileTheOfferIsOpen) {
    U_Resurrection* offer = Open<U_Resurrection>();
    ASSERT_NE(offer, nullptr);
    // Called directly, without a channel: a failed advert gives the controller no answer and
    // leaves the countdown running.
    offer->OnAdResult(false);
    te.Step();
    EXPECT_EQ(Revived() + Declined(), 0);
    EXPECT_TRUE(offer->counting);

    offer->OnAdResult(true);
    // A second answer within the same frame, before the offer is gone, is not a second revive.
    offer->OnAdResult(true);
    te.Step(2);
    EXPECT_EQ(Revived(), 1);
    EXPECT_EQ(GameStateData::usedLifeCount, 1);
    EXPECT_EQ(Offer(), nullptr);
}

}  // namespace
