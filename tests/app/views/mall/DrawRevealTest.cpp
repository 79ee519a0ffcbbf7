// The draw result screens as the summoning tab opens them from canned replies of the
// sample world: the single reveal and its buttons, the special reveal of a high quality,
// the ten-draw sequence with a tap and a special drop, and the scene's touches coming
// back whatever happens to the effect.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_petTypes.h"
#include "app/layer/l_CallTip.h"
#include "app/network/ServerLinkFixture.h"
#include "app/scene/SceneTouchSwitch.h"
#include "app/scene/s_drawSpecial.h"
#include "app/scene/s_drawTen.h"
#include "app/scene/s_newPetShow.h"
#include "app/views/mall/CallView.h"
#include "config/GlobalConstants.h"
#include "managers/ActivityManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/ItemManager.h"
#include "managers/MallManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// The draw tests set a canned reply with answer(), open the draw popup through CallView, press a
// button and then step the harness clock to the moment they check; other tests put a screen
// straight into the tips layer. Result screens are looked up through onTips, so a null from it
// means the screen has gone. The tips layer, the running scene's touch flag, the audio engine and
// the managers are shared state. A reply must therefore be in place before the click that asks for
// it, and the clock must have moved past an effect before its outcome is checked.
Json pet(int64_t type, int64_t id) { return {{"dropType", 17}, {"objectID", type}, {"objectCount", 1}, {"petID", id}}; }

// Pet types of the sample table by quality: 10001 is 3 (special), 10003 is 4.
constexpr int64_t kSpecial = 10001;
constexpr int64_t kPlain = 10003;

class DrawRevealTest : public ServerLinkFixture {
protected:
    // Uses EXPECT rather than ASSERT for the login, because a fatal assertion returns from its
    // function and cannot stand in a constructor.
    DrawRevealTest() {
        for (int group = 2; group < ClientDB::GROUP_COUNT; ++group) g_clientDB->loadConfig(group);
        audio = std::make_shared<platform::RecordingAudioEngine>();
        // The recorder becomes the current engine before the audio manager is created, so nothing
        // the manager plays can miss it.
        platform::AudioEngine::setCurrent(audio);
        singletons.create({&g_audioManager, &g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager,
                           &g_mallManager, &g_activityManager, &g_guideManager});
        ModelBinding::install();
        c_Base::install();
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        // Diamonds, call items and the draw record are written only after the login reply has
        // arrived, so that reply cannot land on top of them.
        g_selfModel->getRoleVo()["diamond"] = 100000;
        g_svrManager->dealWithItemData(ITEM_JUNIOR_CALL, 5, true);
        g_svrManager->dealWithItemData(ITEM_MEDIUM_CALL, 20, true);
        g_selfModel->setDrawDB({{"juniorFreeCount", 5}, {"juniorFreeTime", 100}, {"mediumFreeTime", 100}});
        holder = CallView::create();
        platform::Director::getInstance().getRunningScene()->addChild(holder);
        view = c_Base::viewOf<CallView>(holder.get());
    }
    // This body runs before the members and the base fixture are torn down, so the process-wide
    // engine pointer drops this test's recorder first.
    ~DrawRevealTest() override {
        ModelBinding::uninstall();
        platform::AudioEngine::setCurrent(nullptr);
    }

    // Fixes the reply to an act whatever the request holds. The field differs by act: drawJunior
    // carries its drops in dropData, drawMedium in dropDataArr. The drops are captured by value,
    // so the caller may reuse its own Json, and a second call for the same act sets the next
    // reply.
    void answer(const char* act, const char* field, const Json& drops) {
        world.server().onAct(act, [field, drops](const Json&, const devserver::Request&) {
            return Reply::success({{field, drops}, {"drawDB", {{"juniorFreeCount", 5}, {"mediumCount", 3}}}});
        });
    }
    // Looks only at direct children of the tips layer and returns the last match, or null when
    // there is none. The pointer is not owning, so it must not be used after its screen leaves the
    // layer.
    template <class T>
    T* onTips() {
        T* found = nullptr;
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto* v = c_Base::viewOf<T>(child.get())) found = v;
        return found;
    }
    // Counts recorded calls by exact text, including the trailing " false", so the same sound
    // played with another argument does not count.
    int played(const std::string& key) const {
        int n = 0;
        for (const auto& call : audio->calls()) n += call == "playEffect " + GAudioManager::soundPath(key) + " false";
        return n;
    }
    bool sceneTouch() const { return platform::Director::getInstance().getRunningScene()->isTouchEnabled(); }
    // Opens the popup of the kind and presses its single draw.
    l_CallTip* drawOnce(int kind) {
        view->requestCall(kind);
        auto* tip = c_Base::viewOf<l_CallTip>(view->getCallTip().get());
        // onClick(0) is the single draw and onClick(1) the ten-draw. The wait's result is dropped
        // here, so callers must check onTips themselves; the returned popup is null if none
        // opened.
        if (tip) tip->onClick(0);
        world.pumpUntil([&] { return onTips<s_newPetShow>() != nullptr; }, 2);
        return tip;
    }

    std::shared_ptr<platform::RecordingAudioEngine> audio;
    std::shared_ptr<platform::Node> holder;
    // A bare pointer into the node that holder owns, so it is valid only while holder keeps that
    // node alive.
    CallView* view = nullptr;
};

TEST_F(DrawRevealTest, AQualityFourPetIsRevealedAtOnceAndAgainSendsOneMoreDraw) {
    answer("drawJunior", "dropData", Json::array({pet(kPlain, 501)}));
    auto* tip = drawOnce(1);
    ASSERT_TRUE(tip);
    auto* screen = onTips<s_newPetShow>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(sceneTouch());  // until the opening effect ends
    world.harness().advance(1.1);
    EXPECT_TRUE(sceneTouch());
    EXPECT_EQ(played("CALL_SUC_SOUND"), 1);
    EXPECT_EQ(played("CALL_SUC_HIGH_SOUND"), 0);
    EXPECT_FALSE(onTips<s_drawSpecial>());
    EXPECT_TRUE(screen->getUI("Panel_normal")->isVisible());

    // A new pet id tells the second draw from the first: finding pet 502 later proves that this
    // reply was stored. Clearing the requests makes the count of one below belong to the again
    // button alone.
    answer("drawJunior", "dropData", Json::array({pet(kPlain, 502)}));
    world.server().clearRequests();
    screen->onButtonAgain();
    EXPECT_FALSE(view->getCallTip()->isVisible());  // hidden, still in the tips layer
    EXPECT_TRUE(world.pumpUntil([&] { return onTips<s_newPetShow>() != nullptr; }, 2));
    EXPECT_EQ(received("drawJunior"), 1u);
    EXPECT_NE(g_petManager->getPetByID(502), nullptr);
}

TEST_F(DrawRevealTest, CloseEmptiesTheTipsLayerAndTheTabForgetsThePopup) {
    answer("drawMedium", "dropDataArr", Json::array({pet(kPlain, 503)}));
    drawOnce(2);
    auto* screen = onTips<s_newPetShow>();
    ASSERT_TRUE(screen);
    world.harness().advance(1.1);
    // Close takes the popup out along with the reveal, and the tab must drop its handle too, or it
    // would keep a popup that is no longer on screen.
    screen->onButtonClose();
    EXPECT_TRUE(g_tipManager->getTipsLayer()->getChildren().empty());
    EXPECT_FALSE(view->getCallTip());
}

TEST_F(DrawRevealTest, AQualityThreePetGetsTheSpecialRevealFirst) {
    answer("drawJunior", "dropData", Json::array({pet(kSpecial, 504)}));
    drawOnce(1);
    auto* screen = onTips<s_newPetShow>();
    ASSERT_TRUE(screen);
    world.harness().advance(1.1);
    EXPECT_EQ(played("CALL_SUC_HIGH_SOUND"), 1);
    auto* special = onTips<s_drawSpecial>();
    ASSERT_TRUE(special);
    // Its type badge is a working type widget, kept hidden behind the banner's type icon.
    auto badge = special->getUI("petTypeNode");
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->isVisible());
    auto* types = c_Base::viewOf<c_petTypes>(badge.get());
    ASSERT_TRUE(types);
    types->setType(2);
    auto typeLabel = std::dynamic_pointer_cast<platform::ui::Text>(types->getUI("petTypeLabel"));
    ASSERT_TRUE(typeLabel);
    // Type texts lie in a row from kFirstTypeText for type 1, so type 2 reads kFirstTypeText + 1.
    // The check for a non-empty label matters because a missing text could make both sides equal
    // and empty.
    EXPECT_EQ(typeLabel->getString(), g_clientDB->getTextByID(c_petTypes::kFirstTypeText + 1));
    EXPECT_FALSE(typeLabel->getString().empty());
    // While the special reveal is up, the screen beneath keeps both panels hidden; they appear
    // only after the tap has closed it.
    EXPECT_FALSE(screen->getUI("Panel_1")->isVisible());
    EXPECT_FALSE(screen->getUI("Panel_normal")->isVisible());
    world.harness().advance(0.6);
    special->onTap();
    world.harness().advance(0.4);
    EXPECT_FALSE(onTips<s_drawSpecial>());
    EXPECT_TRUE(screen->getUI("Panel_1")->isVisible());
    EXPECT_TRUE(screen->getUI("Panel_normal")->isVisible());
}

TEST_F(DrawRevealTest, TenDrawsRevealWhatTheModeCountsAndNoneThatIsMissing) {
    struct Case {
        int kind;
        size_t received, revealed;
    };
    // Kind 1 reveals at most 10, so 11 received give 10, while kind 2 reveals all 12. With fewer
    // drops than the mode counts, 7 received give 7 and no empty card.
    for (const Case& c : std::vector<Case>{{1, 10, 10}, {2, 12, 12}, {1, 11, 10}, {2, 7, 7}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.received));
        Json drops = Json::array();
        // Static, so ids never repeat between cases: the first uses 600 to 609, the second 610 to
        // 621, and so on.
        static int64_t id = 600;
        for (size_t i = 0; i < c.received; ++i) drops.push_back(pet(kPlain, id++));
        answer(c.kind == 1 ? "drawJunior" : "drawMedium", c.kind == 1 ? "dropData" : "dropDataArr", drops);
        view->requestCall(c.kind);
        auto* tip = c_Base::viewOf<l_CallTip>(view->getCallTip().get());
        ASSERT_TRUE(tip);
        tip->onClick(1);
        ASSERT_TRUE(world.pumpUntil([&] { return onTips<s_drawTen>() != nullptr; }, 2));
        auto* ten = onTips<s_drawTen>();
        EXPECT_EQ(ten->revealCount(), c.revealed);
        // Allows one second a drop and one spare. A plain drop takes about 0.93 s, so ten need
        // some 9.3 s of the 11 given.
        world.harness().advance(c.revealed * 1.0 + 1);
        EXPECT_TRUE(ten->isActionOver());
        size_t shown = 0;
        // Asks all twelve slots in both modes, so a slot beyond the revealed ones that showed by
        // mistake would raise the sum.
        for (int i = 1; i <= 12; ++i) shown += ten->getUI("icon_" + std::to_string(i))->isVisible();
        EXPECT_EQ(shown, c.revealed);
        // Removing the children destroys the screen behind ten, which is not used again. The tab
        // is then reset so that the next requestCall starts without the old popup.
        g_tipManager->getTipsLayer()->removeAllChildren();
        view->resetData();
        for (const auto& drop : drops) g_petManager->deletePet(drop["petID"]);  // room for the next case
        world.harness().advance(0.3);
    }
}

TEST_F(DrawRevealTest, ATapShowsTheRestAfterTheCurrentDropAndASpecialDropFliesBackToItsSlot) {
    Json drops = Json::array();
    for (int i = 1; i <= 10; ++i) drops.push_back(pet(i == 5 ? kSpecial : kPlain, 700 + i));
    answer("drawJunior", "dropData", drops);
    view->requestCall(1);
    c_Base::viewOf<l_CallTip>(view->getCallTip().get())->onClick(1);
    ASSERT_TRUE(world.pumpUntil([&] { return onTips<s_drawTen>() != nullptr; }, 2));
    auto* ten = onTips<s_drawTen>();
    // Each plain drop takes its effect (1/3 s), the card's growth and pause (0.5 s) and 0.1 s.
    ASSERT_TRUE(world.pumpUntil([&] { return onTips<s_drawSpecial>() != nullptr; }, 10));
    EXPECT_EQ(ten->currentIndex(), 5u);
    EXPECT_FALSE(ten->getUI("icon_5")->isVisible());
    // Two seconds is longer than two plain drops need, so a sequence that had not stopped would
    // have moved past 5.
    world.harness().advance(2);
    EXPECT_EQ(ten->currentIndex(), 5u);  // stopped until the reveal is tapped away
    auto* special = onTips<s_drawSpecial>();
    EXPECT_TRUE(special->isTen());
    special->onTap();
    world.harness().advance(0.3);
    EXPECT_FALSE(onTips<s_drawSpecial>());
    EXPECT_TRUE(ten->getUI("icon_5")->isVisible());
    world.harness().advance(0.2);
    EXPECT_EQ(ten->currentIndex(), 6u);
    ten->onTap();  // during drop 6: the rest at once after it
    // The four drops after the sixth would need about 3.7 s one by one; 1.5 s is enough only if
    // the tap shows them together.
    world.harness().advance(1.5);
    EXPECT_TRUE(ten->isActionOver());
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(ten->getUI("icon_" + std::to_string(i))->isVisible()) << i;
    // The same tap has a second meaning once the sequence is over: it closes the screen.
    ten->onTap();
    EXPECT_FALSE(onTips<s_drawTen>());
}

TEST_F(DrawRevealTest, ThePlainModeShowsAPetWithoutPriceOrSpecialRevealAndATapCloses) {
    auto screen = g_sceneManager->showCCSView(s_newPetShow::NAME, g_tipManager->getTipsLayer(), false);
    ASSERT_TRUE(screen);
    auto* show = c_Base::viewOf<s_newPetShow>(screen.get());
    show->setData(pet(10005, 101), s_newPetShow::PLAIN_MODE);  // quality 2
    // Closing by tap is refused while the opening effect runs and allowed after it; the flag is
    // read on both sides of the 1.1 s step.
    EXPECT_FALSE(show->closesOnTap());
    world.harness().advance(1.1);
    EXPECT_FALSE(onTips<s_drawSpecial>());
    EXPECT_EQ(played("CALL_SUC_HIGH_SOUND"), 0);
    EXPECT_FALSE(show->getUI("Panel_normal")->isVisible());
    EXPECT_TRUE(show->getUI("ProjectNode_1")->isVisible());
    EXPECT_TRUE(show->closesOnTap());
}

TEST_F(DrawRevealTest, TheInfoButtonOfASoulStoneShowsItsPet) {
    auto screen = g_sceneManager->showCCSView(s_newPetShow::NAME, g_tipManager->getTipsLayer(), false);
    ASSERT_TRUE(screen);
    auto* show = c_Base::viewOf<s_newPetShow>(screen.get());
    show->setData({{"dropType", 18}, {"objectID", 20005}, {"objectCount", 10}}, 2);
    world.harness().advance(1.1);
    show->onDetailInfoClicked();
    std::shared_ptr<platform::Node> browser;
    // The browser hangs under the reveal screen itself, not in the tips layer, so onTips would not
    // find it.
    for (const auto& child : screen->getChildren())
        if (c_Base::classNameOf(*child) == TipManager::DETAIL_BROWSER) browser = child;
    ASSERT_TRUE(browser);
    show->onDetailInfoClicked();  // already open: nothing more
    size_t browsers = 0;
    for (const auto& child : screen->getChildren()) browsers += c_Base::classNameOf(*child) == TipManager::DETAIL_BROWSER;
    EXPECT_EQ(browsers, 1u);
}

TEST_F(DrawRevealTest, TouchesComeBackWithoutTheEffectOnTimeoutAndWhenTheScreenLeaves) {
    // Without the opening effect the reveal goes on at once.
    platform::FileUtils::getInstance().setFilenameLookupDictionary(
        {{"animation/scene/eft_ui_29/eft_ui_29.json", "animation/scene/none/none.json"}});
    answer("drawJunior", "dropData", Json::array({pet(kPlain, 801)}));
    drawOnce(1);
    ASSERT_TRUE(onTips<s_newPetShow>());
    // No clock step comes before this check: with the effect's file redirected to a missing one,
    // touches and panel must be back already.
    EXPECT_TRUE(sceneTouch());
    EXPECT_TRUE(onTips<s_newPetShow>()->getUI("Panel_normal")->isVisible());
    // The lookup belongs to a shared instance, so it is emptied here; the next part needs the real
    // effect to catch touches switched off.
    platform::FileUtils::getInstance().setFilenameLookupDictionary({});
    // A screen taken away during its effect gives them back.
    g_tipManager->getTipsLayer()->removeAllChildren();
    view->resetData();
    world.harness().advance(0.3);
    answer("drawJunior", "dropData", Json::array({pet(kPlain, 802)}));
    drawOnce(1);
    EXPECT_FALSE(sceneTouch());
    // Removal alone must restore touches, since the clock does not move between the two checks.
    g_tipManager->getTipsLayer()->removeAllChildren();
    EXPECT_TRUE(sceneTouch());
    // A switch whose effect never reports gives them back on its timeout.
    SceneTouchSwitch lock;
    lock.off(2);
    EXPECT_FALSE(sceneTouch());
    // The timeout is 2 s: at 1.9 s touches are still off, at 2.1 s they are back.
    world.harness().advance(1.9);
    EXPECT_FALSE(sceneTouch());
    world.harness().advance(0.2);
    EXPECT_TRUE(sceneTouch());
}

}  // namespace
