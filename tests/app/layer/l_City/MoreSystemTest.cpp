// The more-systems panel: which systems get an icon and where, the forum switched off by
// the login for the rest of the run, and what a tap on an icon does for an open and for
// each kind of closed system.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/layer/l_City/c_SystemIcon.h"
#include "app/layer/l_City/moreSystem.h"
#include "launcher/Launcher.h"
#include "platform/core/JsonField.h"
#include "platform/device/DesktopBrowser.h"
#include "platform/ui/ImageView.h"

namespace {

using platform::Json;

class MoreSystemTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        g_launcher = std::make_unique<Launcher>();  // the registry drops it again
        g_battlePetManager->animal_level = 30;
        TipManager::setOpener("ChatDialog", [this](const TipManager::TipArgs&) {
            ++chats;
            return platform::Node::create();
        });
        platform::Browser::setCurrent(std::make_shared<platform::DesktopBrowser>([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.empty() ? "" : argv.back());
            return true;
        }));
    }
    void TearDown() override {
        TipManager::setOpener("ChatDialog", nullptr);
        platform::Browser::setCurrent(nullptr);
        LayerFixture::TearDown();
    }
    moreSystem* open() {
        panel = g_sceneManager->showCCSView(moreSystem::NAME, tips(), true, std::nullopt, true);
        return panel ? c_Base::viewOf<moreSystem>(panel.get()) : nullptr;
    }
    c_SystemIcon* icon(moreSystem& view, int64_t id) {
        auto node = view.iconOf(id);
        return node ? c_Base::viewOf<c_SystemIcon>(node.get()) : nullptr;
    }
    bool flies(const std::string& line) {
        auto texts = platform::test::Harness::labelTexts(*tips());
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }

    std::shared_ptr<platform::Node> panel;
    int chats = 0;
    std::vector<std::string> opened;
};

TEST_F(MoreSystemTest, TheSystemsThePlayerReachedStandThreeToARow) {
    auto* view = open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->shownIds(), (std::vector<int64_t>{2300, 1410, 1420, 3900, 2500, 2700, 5200, 2400}));
    EXPECT_EQ(view->iconOf(2300)->getPosition(), platform::Vec2(125, 435));
    EXPECT_EQ(view->iconOf(3900)->getPosition(), platform::Vec2(125, 275));   // the fourth starts row 2
    EXPECT_EQ(view->iconOf(2500)->getPosition(), platform::Vec2(285, 275));
    EXPECT_EQ(view->iconOf(2400)->getPosition(), platform::Vec2(285, 115));

    // Below the battle pets' level their icon goes, and the rest move up.
    panel->removeFromParent();
    g_selfModel->setLevel(20);
    view = open();
    const auto& ids = view->shownIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 5200), 0);
    ASSERT_EQ(ids.back(), 2400);
    const int n = static_cast<int>(ids.size()) - 1;
    EXPECT_EQ(view->iconOf(2400)->getPosition(), platform::Vec2(125.0f + 160.0f * (n % 3), 435.0f - 160.0f * (n / 3)));
}

TEST_F(MoreSystemTest, AForumSwitchedOffAtLoginStaysOffForTheRun) {
    g_selfModel->setLoginData({{"code", "success"}, {"data", {{"noticeDB", {{"forum", 0}}}}}});
    auto* view = open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->iconOf(moreSystem::kForumID));
    g_selfModel->setLoginData({{"code", "success"}, {"data", Json::object()}});
    panel->removeFromParent();
    EXPECT_FALSE(open()->iconOf(moreSystem::kForumID));
    const auto& list = g_systemModelManager->MoreSystemList;
    EXPECT_EQ(std::count(list.begin(), list.end(), moreSystem::kForumID), 0);
}

TEST_F(MoreSystemTest, ATapOpensAnOpenSystemAndSaysWhyForAClosedOne) {
    auto* view = open();
    ASSERT_TRUE(view);
    // The forum opens its address when the launcher has one, and nothing otherwise.
    icon(*view, 2700)->onClick();
    EXPECT_TRUE(opened.empty());
    g_launcher->forum_url = "https://forum.example.com/";
    icon(*view, 2700)->onClick();
    EXPECT_EQ(opened, std::vector<std::string>{"https://forum.example.com/"});

    // Any other closed system flies its message.
    g_selfModel->setLevel(1);
    auto star = c_Base::createNode_ccs(c_SystemIcon::NAME);
    ASSERT_TRUE(star);
    panel->addChild(star);
    c_Base::viewOf<c_SystemIcon>(star.get())->initNodeWithID(1000, view);  // opens at 13
    c_Base::viewOf<c_SystemIcon>(star.get())->onClick();
    EXPECT_TRUE(flies(text(c_SystemIcon::kTextClosed)));
    EXPECT_TRUE(views.empty());

    // The chat closes the panel and opens the chat.
    std::weak_ptr<platform::Node> weak = panel;
    icon(*view, 2500)->onClick();
    EXPECT_EQ(chats, 1);
    panel.reset();
    harness().advance(0.5);
    EXPECT_TRUE(weak.expired()) << "the panel closed";

    // Settings are open: the record of the return is emptied and the system's view opens;
    // the titles open on their first page.
    g_selfModel->setLevel(60);
    view = open();
    g_sceneManager->recordLastLayerInfo({{"folder", "bag"}, {"view", "BagView"}});
    icon(*view, 2400)->onClick();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(g_sceneManager->getLastLayerInfo().value("folder", Json()), Json());
    view = open();
    icon(*view, 3900)->onClick();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[1].value("data", Json()).value("index", 0), 1);
}

TEST_F(MoreSystemTest, ATouchGrowsTheIconAndOnlyAReleaseOnThePictureClicks) {
    auto* view = open();
    ASSERT_TRUE(view);
    harness().advance(0.5);
    auto node = view->iconOf(2400);
    auto picture = icon(*view, 2400)->getUI("imgIcon");
    bool grown = false;
    harness().hold(*picture, 0.1, [&] { grown = node->getScale() > 1.05f; });
    EXPECT_TRUE(grown);
    EXPECT_EQ(node->getScale(), 1);
    EXPECT_EQ(views.size(), 1u);

    const platform::Vec2 at = platform::test::Harness::worldCentre(*picture);
    harness().drag(at, {at.x + 200, at.y + 200});
    EXPECT_EQ(node->getScale(), 1);
    EXPECT_EQ(views.size(), 1u) << "released off the picture";
}

}  // namespace
