// The settings panel: its cells by the login's notice data, the two sound switches in the
// store and the audio engine, the notice and customer-service cells, the notice's web
// page only on phones, and what the panel looks like.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/components/RichLabel.h"
#include "app/tips/SysSetting/BroadCast.h"
#include "app/tips/SysSetting/ClientSvr.h"
#include "app/tips/SysSetting/SysSetting.h"
#include "app/tips/SysSetting/SysSettingCell.h"
#include "app/utility/Local.h"
#include "launcher/Launcher.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Random.h"
#include "managers/ViewInfo.h"
#include "platform/device/WebView.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"
#include "support/TempDir.h"

namespace {

using Json = platform::Json;
using platform::ui::LayoutReader;

// SetUp() gives the tests an empty settings store and a known role and server, and open() shows
// the panel the way the game does, through g_tipManager. The cells are reached by position with
// cell(): music, effects, notice and, unless the login data turns it off, customer service. Login
// data has to be set before open(), as the cells are built with the panel.
class SysSettingTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // The path is moved to the temporary directory before the singletons are created, so that
        // the settings store starts there.
        platform::FileUtils::getInstance().setWritablePath(_temp.path());
        _singletons->create({&g_localShare, &g_selfModel, &g_tipManager, &g_viewInfo});
        // Null in both settings means that nothing has been stored, which is different from a
        // stored false.
        g_localShare->update("sound", Json());
        g_localShare->update("backgroundMusic", Json());
        g_selfModel->setRoleData({{"roleID", 10001}, {"level", 5}});
        // The number and the name are shown together as "S3.Riverside".
        g_selfModel->setSvrInfo(3, "Riverside");
    }
    std::shared_ptr<SysSetting> open() {
        auto panel = std::dynamic_pointer_cast<SysSetting>(g_tipManager->showTipLayerWithParam("SysSetting", Json()));
        harness().advance(0.3);
        return panel;
    }
    // The cell is the first child of its list item. An index past the end, an item without
    // children or a child of another type gives null.
    static std::shared_ptr<SysSettingCell> cell(const std::shared_ptr<SysSetting>& panel, size_t index) {
        const auto& items = panel->list()->getItems();
        if (index >= items.size() || items[index]->getChildren().empty()) return nullptr;
        return std::dynamic_pointer_cast<SysSettingCell>(items[index]->getChildren()[0]);
    }
    platform::test::TempDir _temp;
    template <class T>
    size_t countOnTips() {
        size_t n = 0;
        // The comparison yields 0 or 1, so the sum is the number of children of this type. Types
        // derived from it count too.
        for (const auto& child : tips()->getChildren()) n += std::dynamic_pointer_cast<T>(child) != nullptr;
        return n;
    }
};

TEST_F(SysSettingTest, TheCustomerServiceCellFollowsTheLoginsNoticeData) {
    struct Case {
        Json notice;
        size_t cells;
    };
    // Just an explicit 0 removes the cell. No notice at all, a 1, and an empty notice leave the
    // four cells in place.
    const Case cases[] = {{Json(), 4}, {{{"customerCenter", 1}}, 4}, {{{"customerCenter", 0}}, 3}, {Json::object(), 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice.dump());
        Json data = Json::object();
        // A null case leaves the key out altogether, which is not the same as the last case, where
        // the key is there with an empty object.
        if (!c.notice.is_null()) data["noticeDB"] = c.notice;
        g_selfModel->setLoginData({{"code", "success"}, {"data", data}});
        auto panel = open();
        ASSERT_TRUE(panel && panel->list());
        ASSERT_EQ(panel->list()->getItems().size(), c.cells);
        EXPECT_EQ(panel->list()->getItems()[0]->getContentSize(), platform::Size(485, 130));
        // The last cell shows which one was dropped: with four it carries the customer service
        // icon, with three the notice icon, so the notice cell stays.
        EXPECT_EQ(cell(panel, c.cells - 1)->button()->getNormalFile(),
                  c.cells == 4 ? "ui/setting/set_icon_07.png" : "ui/setting/set_icon_06.png");
        // The panel is removed before the next round so that a new one is built from that round's
        // login data.
        panel->removeFromParent();
        harness().advance(0.3);
    }
}

TEST_F(SysSettingTest, ShowsTheRoleAndServerAndOpensAsTheSettingsSystem) {
    auto panel = open();
    auto text = [&](const char* name) {
        auto label = LayoutReader::findAs<platform::ui::Text>(panel->contentNode(), name);
        return label ? label->getString() : "<none>";
    };
    EXPECT_EQ(text("userID"), "10001");
    EXPECT_EQ(text("Text_4"), "S3.Riverside");
    EXPECT_EQ(text("userIdlbl"), g_clientDB->getTextByID(200061));
    // Not the one channel that logs out here.
    EXPECT_FALSE(LayoutReader::find(panel->contentNode(), "Button_2")->isVisible());
    // System 2400 is this dialog.
    auto target = g_viewInfo->getViewInfoByID(SysSetting::kSysID);
    ASSERT_TRUE(target);
    // The ID leads to a folder and a view name, and these two together lead to the row.
    auto row = g_viewInfo->getViewInfo(target->folder, target->view);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value("viewType", 0), 2);
    EXPECT_EQ(row->value("view", ""), "SysSetting");
}

TEST_F(SysSettingTest, TheSoundSwitchesWriteTheStoreAndTheEngine) {
    auto panel = open();
    auto music = cell(panel, 0), effects = cell(panel, 1);
    ASSERT_TRUE(music && effects);
    EXPECT_TRUE(music->isOn());  // nothing stored counts as on
    EXPECT_FALSE(music->forbidMark()->isVisible());
    effects->onClick();
    EXPECT_EQ(g_localShare->get("sound"), false);
    EXPECT_TRUE(effects->forbidMark()->isVisible());
    // The two switches act on the engine in different ways: effects are silenced by a volume of 0,
    // while the music stops playing.
    EXPECT_EQ(audio().getEffectsVolume(), 0.f);
    music->onClick();
    EXPECT_EQ(g_localShare->get("backgroundMusic"), false);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    music->onClick();
    // Switching back on stores true and does not return to the null of an untouched setting.
    EXPECT_EQ(g_localShare->get("backgroundMusic"), true);
    EXPECT_FALSE(music->forbidMark()->isVisible());
}

TEST_F(SysSettingTest, TheNoticeCellClosesThePanelOpensTheNoticeAndTurnsSoundBackOn) {
    auto panel = open();
    // Effects are switched off first, as a sound setting that had been on from the start could not
    // show that the notice turns it back on.
    cell(panel, 1)->onClick();  // effects off
    ASSERT_EQ(g_localShare->get("sound"), false);
    // Index 2 is the notice cell.
    cell(panel, 2)->onClick();
    harness().advance(0.3);
    EXPECT_FALSE(panel->getParent());
    EXPECT_EQ(countOnTips<BroadCast>(), 1u);
    EXPECT_EQ(g_localShare->get("sound"), true);
    EXPECT_FALSE(g_localShare->get("broadcast").is_boolean());  // never written

    // On a desktop the notice's frame stays empty; closing it leaves.
    auto notice = std::dynamic_pointer_cast<BroadCast>(tips()->getChildren().back());
    // The notice is taken as the last child of the tips layer and cast, so a different tip on top
    // would stop the test here.
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->webView());
    EXPECT_EQ(LayoutReader::findAs<platform::ui::Text>(notice->contentNode(), "lblTitle")->getString(),
              g_clientDB->getTextByID(BroadCast::kTitleText));
    ASSERT_TRUE(harness().tap(*LayoutReader::find(notice->contentNode(), "btnClose")));
    harness().advance(0.3);
    EXPECT_EQ(countOnTips<BroadCast>(), 0u);
}

TEST_F(SysSettingTest, TheCustomerServiceCellOpensItsTip) {
    auto panel = open();
    // No login data is set in this test, so the customer service cell is present at index 3.
    cell(panel, 3)->onClick();
    harness().advance(0.3);
    EXPECT_EQ(countOnTips<ClientSvr>(), 1u);
    EXPECT_EQ(countOnTips<SysSetting>(), 0u);
    // Our service text in a black rich label beside the emptied layout label.
    auto tip = std::dynamic_pointer_cast<ClientSvr>(tips()->getChildren().back());
    ASSERT_TRUE(tip);
    auto rich = std::dynamic_pointer_cast<RichLabel>(LayoutReader::find(tip->contentNode(), "richContent"));
    ASSERT_TRUE(rich);
    // The rich label's text is optional, so the expected text is wrapped to compare like with
    // like; a label that was never given a text would not match.
    EXPECT_EQ(rich->getTextStr(), std::optional<std::string>(g_clientDB->getTextByID(ClientSvr::kBodyText)));
    EXPECT_EQ(rich->getDimensions().width, 500);
    EXPECT_EQ(LayoutReader::findAs<platform::ui::Text>(tip->contentNode(), "info_lbl_content")->getString(), "");
}

// A web view that only records what it was asked.
class RecordedWebView : public platform::WebView {
public:
    void setPosition(platform::Vec2 p) override { _p = p; }
    platform::Vec2 getPosition() const override { return _p; }
    void setContentSize(platform::Size s) override { _s = s; }
    platform::Size getContentSize() const override { return _s; }
    // Reports success without loading anything, so the test needs no network and no real page.
    bool loadUrl(const std::string& url) override {
        _url = url;
        return true;
    }
    const std::string& getUrl() const override { return _url; }
    // Removal just sets a flag, which the test can still read after the tip has gone.
    void remove() override { _removed = true; }
    bool isRemoved() const override { return _removed; }

private:
    platform::Vec2 _p;
    platform::Size _s;
    std::string _url;
    bool _removed = false;
};

TEST_F(SysSettingTest, OnAPhoneTheNoticeLoadsItsPageInItsFrame) {
    g_launcher = std::make_unique<Launcher>();  // the registry drops it again
    // The launcher's platform and address are set before the notice is made, because the page is
    // created and loaded while the notice is being built.
    g_launcher->platform = "android";
    g_launcher->noticeUrl = "http://127.0.0.1/notice";
    std::shared_ptr<RecordedWebView> made;
    // The factory hands the same view to the notice and to the test. The test's own pointer keeps
    // the view alive after the notice is destroyed, so its state can still be read.
    platform::WebView::setCurrent([&made] { return made = std::make_shared<RecordedWebView>(); });
    {
        // The notice is never added to a layer, so this pointer is its owner and the end of the
        // block destroys it.
        auto notice = std::make_shared<BroadCast>();
        ASSERT_EQ(notice->webView(), made);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->getUrl(), "http://127.0.0.1/notice");
        EXPECT_EQ(made->getContentSize(), platform::Size(562, 610));
    }
    EXPECT_TRUE(made->isRemoved());  // the page goes with the tip
    // The factory refers to a local variable of this test, so it must be taken out before the
    // variable goes.
    platform::WebView::setCurrent(nullptr);
}

TEST_F(SysSettingTest, ThePanelLooksRight) {
    // An opaque colour behind the panel gives the comparison picture a fixed background.
    _scene->addChild(platform::LayerColor::create(platform::Color4B(70, 90, 110, 255)), -1);
    auto panel = open();
    // With one switch off, the picture covers both states, with the mark and without it.
    cell(panel, 1)->onClick();  // one switch shown off
    harness().step();
    EXPECT_TRUE(looksLike("sys_setting"));
}

TEST_F(SysSettingTest, TheRenameDialogLooksRight) {
    g_clientDB->loadAll();
    _scene->addChild(platform::LayerColor::create(platform::Color4B(70, 90, 110, 255)), -1);
    // The dialog fills in a random name as it opens, so the seed is fixed beforehand; otherwise
    // the picture would differ from run to run.
    platform::Random::current().seed(26);
    g_tipManager->showRename();
    harness().advance(0.3);
    EXPECT_TRUE(looksLike("rename"));
}

TEST_F(SysSettingTest, TheAvatarPickerLooksRight) {
    g_clientDB->loadAll();
    // The picker needs two managers that SetUp() does not create; the pet manager is what tells
    // owned pets, and so unlocked faces, from the rest.
    _singletons->create({&g_uiHelper, &g_petManager});
    _scene->addChild(platform::LayerColor::create(platform::Color4B(70, 90, 110, 255)), -1);
    g_tipManager->showChangeHead();
    harness().advance(0.3);
    EXPECT_TRUE(looksLike("change_head"));
}

}  // namespace
