// The sample obtain view: the item 45001 in the common icon with its description, inside
// the settings frame, whose close button takes the view away.
#include "app/scene/s_ObtainWay.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/common/c_Icon.h"
#include "app/common/c_SettingBorder.h"
#include "config/ClientDB.h"
#include "data/BaseData.h"
#include "managers/ModelBinding.h"
#include "platform/scene/LayerColor.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// Builds the real view by its registered name over loaded config tables and checks it through the
// nodes it exposes. SetUp creates the view, fetches its class object, runs its init and only then
// hangs it in the tips layer, so each test starts with an open view. Closing is observed as the
// loss of the view's parent, once through a tap on the frame's button and otherwise by calling the
// handler directly.
class s_ObtainWayTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
        // Tables and model binding have to be ready before the view's init, because the icon's
        // data leads to a config row, checked below by its ID.
        g_clientDB->loadAll();
        ModelBinding::install();
        _scene->addChild(platform::LayerColor::create(platform::Color4B(40, 34, 30, 255)), -1);
        _view = c_Base::create(s_ObtainWay::NAME);
        ASSERT_TRUE(_view);
        _obtain = c_Base::viewOf<s_ObtainWay>(_view.get());
        ASSERT_TRUE(_obtain);
        _obtain->runInit();
        tips()->addChild(_view);
    }
    void TearDown() override {
        ModelBinding::uninstall();
        ScreenFixture::TearDown();
    }

    // This reference keeps the view alive after it has left its parent, so the tests can still ask
    // for getParent() and call the handler a second time through the raw `_obtain`.
    std::shared_ptr<platform::Node> _view;
    s_ObtainWay* _obtain = nullptr;
};
}  // namespace

TEST_F(s_ObtainWayTest, TheIconShowsTheItemWithItsDescriptionAndTheFrameClosesTheView) {
    auto* icon = c_Base::viewOf<c_Icon>(_obtain->getUI("node_Icon").get());
    ASSERT_TRUE(icon);
    ASSERT_TRUE(icon->getData() && icon->getData()->getBase());
    EXPECT_EQ((*icon->getData()->getBase())["ID"], 45001);
    auto desc = std::dynamic_pointer_cast<platform::ui::Text>(icon->getUI("tDesc"));
    ASSERT_TRUE(desc);
    EXPECT_TRUE(desc->isVisible());
    EXPECT_EQ(desc->getString(), "A useful thing: junior summon ticket.");

    auto* border = c_Base::viewOf<c_SettingBorder>(_obtain->getUI("settingBorder").get());
    ASSERT_TRUE(border);
    // The frame must point back at this view, as its close button acts on the view and not on the
    // frame alone.
    EXPECT_EQ(border->pNode(), _obtain);
    ASSERT_TRUE(harness().tap(*border->closeButton()));
    EXPECT_FALSE(_view->getParent());
}

TEST_F(s_ObtainWayTest, TheCloseHandlerRemovesTheViewAndALaterCallDoesNothing) {
    _obtain->onBtn_CloseClick();
    EXPECT_FALSE(_view->getParent());
    _obtain->onBtn_CloseClick();  // no parent any more
    EXPECT_FALSE(_view->getParent());
}

TEST_F(s_ObtainWayTest, TheViewLooksRight) { EXPECT_TRUE(looksLike("s_ObtainWay")); }
