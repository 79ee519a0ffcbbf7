// The city has no dead ends: a request for a view or a dialog that is not built yet keeps
// the screen as it stands (the view, its frame and the tips over it) and floats the one
// "not open yet" message, whether it comes from the view road, the tip road or a button
// tapped through the hit test; and the fold-out menus stand inside the screen above the
// footer, where a tap reaches each of their buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battle/BattleNormalLayer.h"
#include "app/battleflow/BattleManager.h"
#include "app/layer/LayerFixture.h"
#include "app/scene/BattleUI.h"
#include "app/scenes/CityScene.h"
#include "app/tips/NewPetInfo.h"
#include "app/utility/Local.h"
#include "app/views/BtmView.h"
#include "app/views/battle/BattleView.h"
#include "app/views/main/MainView.h"
#include "managers/ActivityManager.h"
#include "managers/BattleReportManager.h"
#include "managers/ChatManager.h"
#include "managers/HandUpManager.h"
#include "managers/PetCalculateManager.h"
#include "data/Pet.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "support/TempDir.h"

namespace {

using platform::Json;
using platform::Rect;
using Menu = MainView::Menu;

// The features that have no screen in this build: a row in the view table and no class.
const std::vector<std::pair<const char*, const char*>> kNotBuilt{
    {"mall", "ShopView"}, {"genius", "GeniusView"},
    {"genius", "FuncsView"}, {"equip", "EquipView"}};

class CityDeadEnds : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        platform::FileUtils::getInstance().setWritablePath(_temp.path());
        _singletons->create({&g_activityManager, &g_chatManager, &g_battleManager, &g_handUpManager,
                             &g_battleReportManager, &g_localShare});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 60}, {"roleID", 77}, {"gold", 1234}};
        // Other tests of this program may have put stand-ins in their place.
        for (auto [folder, view] : kNotBuilt) CityScene::registerView(folder, view, {});
        HandUpManager::setBarrierFightStarter([](const Json&) {});
        _city = CityScene::create(Json::object());
        g_sceneManager->addTopLayers(*_city);
        harness().runScene(_city);
        harness().advance(1);  // the header and the footer have slid in
        ASSERT_TRUE(main());
    }
    void TearDown() override {
        BattleManager::addToRegistry();
        LayerFixture::TearDown();
    }

    std::shared_ptr<MainView> main() const { return std::dynamic_pointer_cast<MainView>(_city->mainView()); }
    std::shared_ptr<BtmView> footer() const { return std::dynamic_pointer_cast<BtmView>(_city->foot()); }
    // How many "not open yet" messages float now.
    int notOpenShown() const {
        const auto texts = platform::test::Harness::labelTexts(*tips());
        return static_cast<int>(std::count(texts.begin(), texts.end(), text(TipManager::kTextNotOpenYet)));
    }
    std::shared_ptr<platform::Node> tips() const { return g_sceneManager->getTipsLayer(); }
    // Lets the floating messages go and the guards against a second tap clear.
    void settle() { harness().advance(3); }
    // A tip standing over the view, as one the player opened.
    std::shared_ptr<platform::Node> standingTip() {
        auto tip = platform::Node::create();
        tip->setName("standingTip");
        tips()->addChild(tip);
        return tip;
    }
    static Rect worldBox(const platform::Node& node) {
        const platform::Size size = node.getContentSize();
        const platform::Vec2 a = node.convertToWorldSpace({0, 0});
        const platform::Vec2 b = node.convertToWorldSpace({size.width, size.height});
        return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }

    platform::test::TempDir _temp;
    std::shared_ptr<CityScene> _city;
};

TEST_F(CityDeadEnds, AViewNotBuiltKeepsTheViewItsFrameAndTipsAndFloatsTheMessage) {
    // From the home screen and from a view in the content layer.
    g_viewInfo->setViewInfo("test", "StandIn", {{"id", 99990}, {"header", "header1"}, {"footerStyle", "show"}});
    CityScene::registerView("test", "StandIn", {[] { return platform::Node::create(); }, nullptr});
    for (const bool fromContent : {false, true}) {
        if (fromContent) g_sceneManager->NewChangeView({{"folder", "test"}, {"view", "StandIn"}});
        const std::string shown = _city->curContent();
        std::vector<std::pair<std::string, std::string>> requests(kNotBuilt.begin(), kNotBuilt.end());
        requests.emplace_back("recycle", "RecycleSystemView");  // no row either
        requests.emplace_back("", "");                          // a system id without a view
        for (const auto& [folder, view] : requests) {
            SCOPED_TRACE(shown + " -> " + folder + "." + view);
            settle();
            auto content = _city->getContentLayer()->getChildren();
            auto head = _city->head();
            auto foot = _city->foot();
            auto tip = standingTip();
            g_sceneManager->NewChangeView({{"folder", folder}, {"view", view}}, {{"x", 1}});
            EXPECT_EQ(_city->curContent(), shown);
            EXPECT_EQ(_city->getContentLayer()->getChildren(), content);
            EXPECT_EQ(_city->head(), head);
            EXPECT_EQ(_city->foot(), foot);
            EXPECT_EQ(tip->getParent(), tips().get()) << "the tip over the view stays";
            EXPECT_EQ(notOpenShown(), 1);
            tip->removeFromParent();
        }
    }
    CityScene::registerView("test", "StandIn", {});
}

TEST_F(CityDeadEnds, ADialogWithoutItsOpenerFloatsTheSameMessage) {
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<platform::Node>()>>> dialogs{
        {"gift bag", [] { return g_tipManager->showGiftBagTip(); }},
        {"by name", [] { return g_tipManager->showTipLayerWithParams("NoSuchDialog", Json::array()); }},
    };
    for (const auto& [name, open] : dialogs) {
        SCOPED_TRACE(name);
        settle();
        EXPECT_FALSE(open());
        EXPECT_EQ(notOpenShown(), 1);
        EXPECT_EQ(_city->curContent(), "MainView");
    }
}

TEST_F(CityDeadEnds, EveryButtonOfAFeatureNotBuiltAnswersWithTheMessage) {
    auto view = main();
    const struct {
        const char* name;
        std::function<std::shared_ptr<platform::Node>()> button;
        Menu menu;  // opened first for its buttons
        bool inMenu;
    } buttons[] = {
        {"footer: mall", [this] { return footer()->button(6); }, Menu::More, false},
        {"recycling building", [view] { return view->btn(1100); }, Menu::More, false},
        {"develop: pets", [view] { return view->btn(200); }, Menu::Develop, true},
        {"develop: equipment", [view] { return view->btn(300); }, Menu::Develop, true},
        {"gift bag", [view] { return view->btn(MainView::kGiftBagID); }, Menu::More, false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        settle();
        if (b.inMenu && !view->isOpen(b.menu)) {
            harness().tap(*view->toggle(b.menu));
            harness().advance(1);
        }
        auto node = b.button();
        if (!node) {
            ADD_FAILURE() << "the city shows no such button";
            continue;
        }
        EXPECT_TRUE(harness().tap(*node));
        EXPECT_EQ(main(), view) << "the home screen stays";
        EXPECT_EQ(_city->curContent(), "MainView");
        EXPECT_EQ(notOpenShown(), 1);
    }
}

TEST_F(CityDeadEnds, LevelUpInThePetInformationKeepsTheTipOpenAndFloatsTheMessage) {
    _singletons->create({&g_petCalculateManager});
    g_petManager->setPetDB({{"101", {{"id", 10001}, {"formation", 1}, {"level", 30}}}});
    auto tip = std::dynamic_pointer_cast<NewPetInfo>(
        g_tipManager->showPetInfoTip(g_petManager->getPetByID(101), NewPetInfo::Single));
    ASSERT_TRUE(tip);
    harness().advance(0.5);
    auto levelUp = tip->baseInfo() ? tip->baseInfo()->findByName("Button_1") : nullptr;
    ASSERT_TRUE(levelUp);
    EXPECT_TRUE(harness().tap(*levelUp));
    EXPECT_EQ(notOpenShown(), 1);
    EXPECT_EQ(tip->getParent(), tips().get()) << "the tip stays over the view";
    EXPECT_EQ(_city->curContent(), "MainView");
}

// The big fight button opens the barrier dialog and the reward box the list of unopened
// barrier boxes now (the battle tab's and the boxes' own tests): neither is a dead end.
TEST_F(CityDeadEnds, TheBattleTabsRewardBoxOpensTheBoxList) {
    g_sceneManager->NewChangeView({{"folder", "battle"}, {"view", CityScene::BATTLE_VIEW}});
    harness().advance(1);
    auto tab = std::dynamic_pointer_cast<BattleView>(_city->getBattleLayer()->getChildByName(CityScene::BATTLE_VIEW));
    ASSERT_TRUE(tab);
    auto ui = std::dynamic_pointer_cast<BattleUI>(tab->getCurLayer()->getHost());
    ASSERT_TRUE(ui);
    g_battleManager->setAutoBarrier(false, false);
    settle();
    auto button = ui->widget("Bt_RewardBox");
    ASSERT_TRUE(button);
    EXPECT_TRUE(harness().tap(*button));
    EXPECT_EQ(notOpenShown(), 0);
    EXPECT_TRUE(tips()->getChildByName("LevelRewardTip"));
    EXPECT_EQ(_city->curContent(), CityScene::BATTLE_VIEW);
}

TEST_F(CityDeadEnds, TheMenusStandInsideTheScreenAboveTheFooterAndEachEntryTakesItsTap) {
    auto view = main();
    const Rect screen(0, 0, 640, 960);
    const float footerTop = worldBox(*footer()).getMaxY();
    for (Menu kind : {Menu::More, Menu::Develop}) {
        SCOPED_TRACE(kind == Menu::More ? "more" : "develop");
        settle();
        harness().tap(*view->toggle(kind));
        harness().advance(1);
        ASSERT_TRUE(view->isOpen(kind));
        const std::vector<int64_t> ids = kind == Menu::More ? g_systemModelManager->MainViewMoreBtnInfo
                                                            : g_systemModelManager->MainViewDevelopBtnInfo;
        ASSERT_FALSE(ids.empty());
        for (int64_t id : ids) {
            SCOPED_TRACE(id);
            auto button = std::dynamic_pointer_cast<platform::ui::Button>(view->btn(id));
            ASSERT_TRUE(button);
            const Rect box = worldBox(*button);
            EXPECT_GE(box.getMinX(), screen.getMinX());
            EXPECT_LE(box.getMaxX(), screen.getMaxX());
            EXPECT_LE(box.getMaxY(), screen.getMaxY());
            EXPECT_GE(box.getMinY(), footerTop) << "the footer would take its taps";

            // The tap reaches this entry and its handler answers on the screen.
            bool reached = false;
            button->addTouchEventListener([&](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                reached = reached || type == platform::ui::Widget::TouchEventType::ENDED;
            });
            const size_t before = tips()->getChildrenCount();
            EXPECT_TRUE(harness().tap(platform::test::Harness::worldCentre(*button)));
            EXPECT_TRUE(reached);
            EXPECT_GT(tips()->getChildrenCount() + (_city->curContent() != "MainView" ? 1 : 0), before)
                << "nothing answered the tap";
            button->addTouchEventListener(nullptr);
            // Back to the home screen with the menu open for the next entry.
            TipManager::clearLayer(*tips());
            if (_city->curContent() != "MainView") {
                g_sceneManager->NewChangeView({{"folder", "main"}, {"view", "MainView"}});
                harness().advance(1);
                view = main();
                harness().tap(*view->toggle(kind));
                harness().advance(1);
            }
            settle();
        }
        harness().tap(*view->toggle(kind));
        harness().advance(1);
    }

    // Both open at once, neither row covers the other, and the top-up column keeps below
    // the header's icon strip.
    settle();
    for (Menu kind : {Menu::More, Menu::Develop}) harness().tap(*view->toggle(kind));
    harness().advance(1);
    for (int64_t more : g_systemModelManager->MainViewMoreBtnInfo)
        for (int64_t develop : g_systemModelManager->MainViewDevelopBtnInfo)
            EXPECT_FALSE(worldBox(*view->btn(more)).intersectsRect(worldBox(*view->btn(develop))))
                << more << " and " << develop;
}

}  // namespace
