// The city's frame: the main header filled from the player's record and rolling its
// changes, the currency strip, the footer's tabs and broadcasts, and the three standing
// in a running city.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/scenes/CityScene.h"
#include "app/layer/ChatWhisperView.h"
#include "app/views/BtmView.h"
#include "app/views/FormatView.h"
#include "app/views/HeaderNode.h"
#include "app/views/Top1View.h"
#include "app/views/Top2View.h"
#include "app/views/TopView.h"
#include "platform/scene/LabelAtlas.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/ChatManager.h"
#include "managers/GuideManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "data/Pet.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace {

// Tries the two text-bearing types in turn and returns their string. A null pointer or any other
// node gives "<no label>", so a missing widget fails as a readable mismatch instead of crashing
// the test.
std::string textOf(const std::shared_ptr<platform::Node>& node) {
    if (auto label = std::dynamic_pointer_cast<platform::Label>(node)) return label->getString();
    if (auto text = std::dynamic_pointer_cast<platform::ui::Text>(node)) return text->getString();
    return "<no label>";
}

// Every label added to `parent` that is not one of the header's own widgets.
std::vector<std::shared_ptr<platform::Label>> floating(const platform::Node& parent, const std::string& text) {
    // Looks at direct children and at the whole text, so callers must pass the very node the
    // difference labels are added to, such as the parent of the amount's label. The result keeps
    // the labels alive even after they leave the scene.
    std::vector<std::shared_ptr<platform::Label>> found;
    for (const auto& child : parent.getChildren())
        if (auto label = std::dynamic_pointer_cast<platform::Label>(child); label && label->getString() == text)
            found.push_back(label);
    return found;
}

// Templated on the base so that the same setup serves the widget tests, over ToolkitFixture, and
// the picture tests, over ScreenFixture. As the base depends on the parameter, inherited members
// have to be reached through `this->`.
template <class Base>
class CityFrameOn : public LayerFixtureOn<Base> {
protected:
    // The base is set up first because this body uses its `_singletons`. The record leaves
    // `diamond` out: one test expects a missing amount to read as 0, another that a currency event
    // does not add the key. Gold 1234, level 12 and exp 50 are the starting numbers for the sums
    // in the tests below.
    void SetUp() override {
        LayerFixtureOn<Base>::SetUp();
        this->_singletons->create({&g_activityManager, &g_chatManager});
        g_selfModel->getRoleVo() = Json{{"roleName", "Mira"}, {"level", 12}, {"exp", 50},
                                        {"gold", 1234},       {"mp", 30},    {"hp", 40}};
    }
    // An absent maximum counts as 0, so the expected "30/…" text can still be built.
    int64_t maxMp() const { return g_clientDB->getMaxMp().value_or(0); }
    int64_t maxHp() const { return g_clientDB->getMaxHp().value_or(0); }

    // Returns a header that is in the scene but still shows the layout's own texts; a test that
    // needs the player's values must advance a frame first. A further call adds another header and
    // leaves the earlier one where it is.
    std::shared_ptr<TopView> header() {
        auto top = platform::ui::create<TopView>();
        this->_scene->addChild(top);
        return top;
    }
};
using CityFrameTest = CityFrameOn<ToolkitFixture>;

// Reads the same labels before and after the first frame, which shows that the fill is put off and
// does not happen while the header is being made.
TEST_F(CityFrameTest, TheHeaderFillsAFrameAfterItIsMadeFromThePlayersRecord) {
    auto top = header();
    EXPECT_EQ(textOf(top->widget("lbl_fightTitle")), text(TopView::kFightTitleText));
    EXPECT_EQ(textOf(top->widget("lbl_name")), "Trainer");  // the layout's own text, first frame
    harness().advance(0.02);

    EXPECT_EQ(textOf(top->widget("lbl_name")), "Mira");
    EXPECT_EQ(textOf(top->widget("lab_gold")), "1234");
    EXPECT_EQ(textOf(top->widget("lab_zuan")), "0");  // no diamonds in the record
    EXPECT_EQ(textOf(top->widget("lab_mag")), "30/" + std::to_string(maxMp()));
    // The energy is the record's `hp` over its maximum.
    EXPECT_EQ(textOf(top->widget("lab_ti")), "40/" + std::to_string(maxHp()));
    EXPECT_EQ(textOf(top->widget("lbl_lv")), "12");  // the bare number once the values are written
    EXPECT_EQ(textOf(top->widget("lbl_vip")), "0");
    auto name = std::dynamic_pointer_cast<platform::Label>(top->widget("lbl_name"));
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->isOutlined());
}

// The player is level 12, so the need is read from the row of level 13: 50 exp of 200 gives 25
// percent.
TEST_F(CityFrameTest, TheExperienceBarIsTheShareOfTheNextLevelsNeedAndFullWithoutANeed) {
    row("exp", 13)["Exp"] = 200;
    auto top = header();
    harness().advance(0.02);
    auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(top->widget("bar"));
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 25);

    row("exp", 13)["Exp"] = 0;  // a missing need: a full bar, not a division by 0
    // Called directly without animation, so the new percentage can be read at once without
    // advancing a frame.
    top->updateUI(false);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100);
}

// Amounts are divided by 10000 and the rest is dropped before the number goes into text 200088:
// 1000000 reads as 100 and 2345678 as 234, not 235.
TEST_F(CityFrameTest, LargeAmountsReadInTenThousands) {
    g_selfModel->getRoleVo()["diamond"] = 1000000;
    g_selfModel->getRoleVo()["gold"] = 2345678;
    auto top = header();
    harness().advance(0.02);
    EXPECT_EQ(textOf(top->widget("lab_zuan")), g_clientDB->getTextByID(200088, std::string("100")));
    EXPECT_EQ(textOf(top->widget("lab_gold")), g_clientDB->getTextByID(200088, std::string("234")));
    // The fight value is compared with a fresh count of the team rather than a fixed number, so it
    // holds whatever the sample team is worth.
    EXPECT_EQ(textOf(top->widget("lbl_fightvalue")), lazy::intToString(g_petManager->getTeamFightPoint(true)));
}

// A team of a million fight points reads in ten-thousands too, as the header counts it
// afresh from the team.
TEST_F(CityFrameTest, AMillionFightPointsReadInTenThousands) {
    // Created here because the shared setup makes just the activity and chat managers, while this
    // test has fight points worked out from a pet's own figures.
    _singletons->create({&g_petCalculateManager});
    Json& kind = row("pet", 10001);
    // The huge attack alone carries the power over a million; growth, hp and both defences are
    // zeroed so that they add next to nothing. The row must be changed before the pet is created
    // from it.
    kind.update({{"attack", 400000}, {"attGrow", 0}, {"hp", 0}, {"defence", 0}, {"speDefence", 0}, {"speed", 100},
                 {"qualityEffect", 0}, {"qualityEffectBase", 1}});
    auto pet = g_petManager->createPetByTypeID(10001);
    ASSERT_TRUE(pet);
    pet->setID(1);
    // The formation place has to be set before updateTeamPets() runs, since the pet is meant to be
    // counted as a member of the team.
    pet->setData({{"formation", 1}});
    g_petManager->addPet(pet);
    g_petManager->updateTeamPets();
    const int64_t power = g_petManager->getTeamFightPoint(true);
    // Guards the premise: under a million the label would show the plain number and the last
    // expectation would fail for the wrong reason.
    ASSERT_GE(power, 1000000);
    auto top = header();
    harness().advance(0.02);
    EXPECT_EQ(textOf(top->widget("lbl_fightvalue")), g_clientDB->getTextByID(200088, std::to_string(power / 10000)));
}

// Follows one amount through its whole cycle: the new value is compared with the last target, the
// difference floats beside the label, and the label rolls until it reaches the target. The steps
// build on each other, so their order and the times advanced matter.
TEST_F(CityFrameTest, ARollingChangeFloatsItsDifferenceAndCountsFromTheShownValue) {
    auto top = header();
    harness().advance(0.02);
    auto gold = top->widget("lab_gold");
    auto parent = gold->getParent();

    // The values were written by the first-frame fill, so an animated update right after it finds
    // no difference. Without that fill the label would roll up from the layout's text.
    top->updateUI(true);  // nothing changed: nothing floats, nothing counts
    EXPECT_FALSE(top->isCounting("lab_gold"));
    EXPECT_TRUE(floating(*parent, "+0").empty());

    g_selfModel->getRoleVo()["gold"] = 1334;
    top->updateUI(true);
    // 1334 - 1234 = 100. Exactly one label is expected, as a second would mean that the change was
    // announced twice.
    ASSERT_EQ(floating(*parent, "+100").size(), 1u);
    EXPECT_EQ(floating(*parent, "+100")[0]->getTextColor(), platform::Color4B(0, 255, 0, 255));
    EXPECT_TRUE(top->isCounting("lab_gold"));

    // A second change replaces the running count and starts from the value shown as last.
    g_selfModel->getRoleVo()["gold"] = 1300;
    top->updateUI(true);
    // The difference is taken from the last target and not from the number the label has rolled
    // to: 1300 - 1334 = -34, even though hardly any of the first count has run.
    ASSERT_EQ(floating(*parent, "-34").size(), 1u);
    EXPECT_EQ(floating(*parent, "-34")[0]->getTextColor(), platform::Color4B(255, 0, 0, 255));
    // One second is enough for the count to end, and the label must rest on 1300. Had the first
    // count still been running, it could have written 1334 over it.
    harness().advance(1);
    EXPECT_EQ(textOf(gold), "1300");
    // Together with the second before, 2.1 s have passed, just beyond the lifetime of both
    // difference labels.
    harness().advance(1.1);
    EXPECT_TRUE(floating(*parent, "+100").empty());  // the differences stay 2 s
    EXPECT_TRUE(floating(*parent, "-34").empty());

    // Without animation the value is written at once.
    g_selfModel->getRoleVo()["gold"] = 50;
    top->updateUI(false);
    EXPECT_EQ(textOf(gold), "50");
}

// The test's own pointer keeps the header alive after it is removed, so its labels can still be
// read and a count that went on running would be noticed.
TEST_F(CityFrameTest, AHeaderThatLeavesStopsItsCountsAndItsFill) {
    auto top = header();
    harness().advance(0.02);
    g_selfModel->getRoleVo()["gold"] = 9000;
    top->updateUI(true);
    ASSERT_TRUE(top->isCounting("lab_gold"));
    top->removeFromParent();
    EXPECT_FALSE(top->isCounting("lab_gold"));
    // Long enough for the count to have reached 9000 if leaving the scene had not stopped it.
    harness().advance(1);
    EXPECT_NE(textOf(top->widget("lab_gold")), "9000");

    // A header removed before its first frame is never filled.
    auto early = header();
    early->removeFromParent();
    harness().advance(0.1);
    EXPECT_EQ(textOf(early->widget("lbl_name")), "Trainer");
}

TEST_F(CityFrameTest, FaceIdsBelow10001AreFaceRowsAndOthersPets) {
    // The icon sheets the start loads: a face is a frame of them, and a head whose frame is
    // missing keeps the picture it has.
    for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
        platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    // Made after the sheets are loaded, so that the frames the head asks for can be found.
    auto top = header();
    harness().advance(0.02);
    auto head = std::dynamic_pointer_cast<platform::ui::ImageView>(top->widget("head"));
    ASSERT_TRUE(head);
    // Faces 7 and 3 are looked up as face rows, which lead to the pictures of pets 10007 and
    // 10003. 10008 is past the limit and is taken as the pet itself.
    const struct {
        int64_t face;
        const char* code;
    } cases[] = {{7, "pet10007"}, {3, "pet10003"}, {10008, "pet10008"}};
    for (const auto& c : cases) {
        g_selfModel->setFaceID(Json(c.face));
        top->updateFace();
        EXPECT_EQ(head->getRenderFile(), *UIHelper::getIconResByCode(c.code, 2)) << c.face;
    }
    // The frame cache is shared by the whole process, so the sheets are dropped again to keep
    // later tests from finding frames they did not load.
    platform::SpriteFrameCache::getInstance().removeSpriteFrames();
}

// The strip is read straight after creation, without a scene or a frame, so unlike the main header
// it fills itself while being made. An unknown name and an empty one give the same three slots.
TEST_F(CityFrameTest, TheCurrencyStripShowsDiamondsGoldAndManaForEveryHeaderName) {
    for (const char* name : {"header1", "header4", "header6", "headerX", ""}) {
        auto strip = platform::ui::create<HeaderNode>(name);
        for (const char* slot : {"Gold", "Diamond", "Mp"}) {
            ASSERT_TRUE(strip->slot(slot)) << slot;
            EXPECT_TRUE(strip->slot(slot)->show) << name << " " << slot;
            EXPECT_TRUE(strip->slot(slot)->frame->isVisible()) << name << " " << slot;
        }
        EXPECT_EQ(textOf(strip->slot("Gold")->lblValue), "1234");
        EXPECT_EQ(textOf(strip->slot("Mp")->lblValue), "30/" + std::to_string(maxMp()));
    }
}

// The opposite rule to the main header's: a new change does not replace the running count, so two
// counts may write to the same label until the older one ends.
TEST_F(CityFrameTest, TheCurrencyStripLetsBothCountsRunAndStopsThemOnExit) {
    auto strip = platform::ui::create<HeaderNode>("header2");
    _scene->addChild(strip);
    auto label = strip->slot("Gold")->lblValue;
    strip->updateUI(true);  // no change: the label stays as written
    EXPECT_EQ(strip->runningCounts(), 0u);
    EXPECT_EQ(textOf(label), "1234");

    g_selfModel->getRoleVo()["gold"] = 1300;
    strip->updateUI(true);
    g_selfModel->getRoleVo()["gold"] = 1400;
    strip->updateUI(true);
    EXPECT_EQ(strip->runningCounts(), 2u);  // the first runs to its own end
    // The slot already holds the final target while the label is still rolling. That is why the
    // two differences are 1300 - 1234 = 66 and 1400 - 1300 = 100, and not 166 for the second.
    EXPECT_EQ(strip->slot("Gold")->value, 1400);
    ASSERT_EQ(floating(*strip->slot("Gold")->frame, "+66").size(), 1u);
    ASSERT_EQ(floating(*strip->slot("Gold")->frame, "+100").size(), 1u);

    // Leaving the scene must drop both counts at once; the local pointer keeps the strip alive so
    // that this can be checked.
    strip->removeFromParent();
    EXPECT_EQ(strip->runningCounts(), 0u);
}

// These headers are filled as soon as they are in the scene, so no frame is advanced before their
// texts are read. The hp is set first because of that.
TEST_F(CityFrameTest, TheOlderHeadersShowTheirValuesAndStopTheirCountsOnExit) {
    g_selfModel->getRoleVo()["hp"] = 42;
    auto top1 = platform::ui::create<Top1View>();
    _scene->addChild(top1);
    EXPECT_EQ(textOf(top1->widget("lblLv")), "Lv.12");
    EXPECT_EQ(textOf(top1->widget("lblGold")), "1234");
    EXPECT_EQ(textOf(top1->widget("lblHp")), "42/100");
    EXPECT_FALSE(top1->widget("imgMpFrm")->isVisible());

    g_selfModel->getRoleVo()["gold"] = 1300;
    top1->updateUI(true);
    g_selfModel->getRoleVo()["gold"] = 1500;
    top1->updateUI(true);
    EXPECT_EQ(top1->runningCounts(), 2u);  // both run, neither stops the other
    // A label removed mid-count is left alone: each count holds it weakly.
    harness().advance(1);
    EXPECT_EQ(top1->runningCounts(), 0u);
    // Starts a fresh count from 1500 after the earlier two have ended, so that the removal below
    // has exactly one running count to stop.
    g_selfModel->getRoleVo()["gold"] = 2500;
    top1->updateUI(true);
    ASSERT_EQ(top1->runningCounts(), 1u);
    top1->removeFromParent();
    EXPECT_EQ(top1->runningCounts(), 0u);

    auto top2 = platform::ui::create<Top2View>();
    _scene->addChild(top2);
    EXPECT_EQ(top2->level()->getString(), "12");
    EXPECT_EQ(top2->vip()->getString(), "0");
    EXPECT_EQ(textOf(top2->root()->findByName("lbl_name")), "Mira");
    EXPECT_TRUE(harness().tap(*top2->root()->findByName("btn_task")));  // only logs
}

TEST_F(CityFrameTest, TheShortcutDragsAndATapOpensTheMoreSystemsPanel) {
    auto top = header();
    harness().advance(0.02);
    auto plane = top->createPlane();
    // Asking again returns the existing node, so callers may repeat the call without stacking
    // shortcuts on top of each other.
    EXPECT_EQ(top->createPlane(), plane);  // one shortcut
    const platform::Vec2 start = plane->getPosition();
    harness().drag(*plane, platform::Vec2(-100, -50));
    EXPECT_NEAR(plane->getPosition().x, start.x - 100, 1);
    EXPECT_NEAR(plane->getPosition().y, start.y - 50, 1);
    EXPECT_EQ(tips()->getChildrenCount(), 0u);  // a drag opens nothing
    // Far more than the screen is wide, so the shortcut has to be held at the right edge;
    // otherwise it could be dragged out of reach.
    harness().drag(*plane, platform::Vec2(2000, 0));
    EXPECT_LE(plane->getPosition().x, platform::Director::getInstance().getVisibleSize().width);
}

TEST_F(CityFrameTest, TheFooterMarksTheTabOfTheViewShown) {
    auto footer = platform::ui::create<BtmView>();
    _scene->addChild(footer);
    // The footer is never told directly which view is shown; it learns it from this event, so the
    // marks can be tested without a running city.
    auto change = [](const char* view) {
        g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::NEW_CHANGE_VIEW}, {"param", {{"view", view}}}});
    };
    // No tab is marked until the first view change arrives, so a new footer does not guess which
    // view is open.
    for (int place = 1; place <= 6; ++place) EXPECT_FALSE(footer->selection(place)->isVisible()) << place;
    change("TeamView");
    EXPECT_TRUE(footer->selection(2)->isVisible());
    change("PetInfoView");  // not one of the six: the mark stays
    EXPECT_TRUE(footer->selection(2)->isVisible());
    change("ShopView");
    EXPECT_FALSE(footer->selection(2)->isVisible());
    EXPECT_TRUE(footer->selection(6)->isVisible());

    // A tab opens its system from the footer; away from the city the main view is left at its end.
    harness().tap(*footer->button(2));
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(g_sceneManager->cityPosY, 10000);
}

TEST_F(CityFrameTest, TheMarqueeRunsOneBroadcastAtATimeAsPlainText) {
    // Set before the footer is made, because the marquee is shown under this view and hidden under
    // the other one used below.
    g_sceneManager->setCurrentViewID(100);
    const std::string markup = "<font color='#ff0000'>Double drops</font> today";
    // Stored before the footer exists: a broadcast that is already waiting must start as soon as
    // the footer enters the scene.
    g_chatManager->storeMsg(Json{{"msgType", 10}, {"message", markup}});
    auto footer = platform::ui::create<BtmView>();
    _scene->addChild(footer);
    ASSERT_TRUE(footer->isBroadcasting());
    EXPECT_EQ(footer->marqueeLabel()->getString(), markup);  // the text as sent, no markup read
    EXPECT_TRUE(footer->marquee()->isVisible());

    g_chatManager->storeMsg(Json{{"msgType", 10}, {"message", "Second"}});
    EXPECT_EQ(footer->marqueeLabel()->getString(), markup);  // the new one waits

    // Under another view the broadcast runs on, unseen.
    g_sceneManager->setCurrentViewID(500);
    g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::NEW_CHANGE_VIEW}, {"param", {{"view", "TeamView"}}}});
    EXPECT_FALSE(footer->marquee()->isVisible());
    // The label travels the width of the marquee plus its own width at 100 units a second. A
    // marquee of 400 and a text of 200, for instance, would take 6 s. The extra 0.05 s lets the
    // next broadcast begin.
    const double run = (BtmView::kMarqueeWidth + footer->marqueeLabel()->getContentSize().width) / 100;
    harness().advance(run + 0.05);
    EXPECT_EQ(footer->marqueeLabel()->getString(), "Second");
    EXPECT_FALSE(footer->marquee()->isVisible());

    // Ample time for the short second text to cross. With nothing left waiting the footer must
    // stop broadcasting rather than start over.
    harness().advance(20);
    EXPECT_FALSE(footer->isBroadcasting());
    g_chatManager->storeMsg(Json{{"msgType", 1}, {"message", "world chat"}});
    EXPECT_FALSE(footer->isBroadcasting());  // only system messages are broadcast
}

TEST_F(CityFrameTest, TheShortcutsRedPointFollowsTheMoreSystemsPanel) {
    auto top = header();
    harness().advance(0.02);
    // Stands in for the title manager's answer, so the red point can be switched on without
    // building a title to claim. It has to be set before the shortcut is made, which is when the
    // point is first read.
    g_systemModelManager->setFeatureQuery("titleManager.isRedPoint", [](const Json&) { return Json(true); });
    top->createPlane();
    const bool lit = g_systemModelManager->isRedPoint(TopView::kMoreSystemID);
    ASSERT_TRUE(top->planeRedPoint());
    EXPECT_EQ(top->planeRedPoint()->isVisible(), lit);
    g_systemModelManager->setFeatureQuery("titleManager.isRedPoint", nullptr);
    top->updateRedPoint(std::nullopt);
    EXPECT_FALSE(top->planeRedPoint()->isVisible());
    // Without this check the earlier comparison would also pass with both sides dark, and the test
    // would prove nothing about lighting up.
    EXPECT_TRUE(lit);  // a title to claim lights the panel's entry
}

TEST_F(CityFrameTest, TheHeaderPlacesARegisteredFormationStripAfterAMoment) {
    auto top = header();
    harness().advance(0.02);
    top->createFormatView();
    harness().advance(0.5);
    EXPECT_TRUE(std::dynamic_pointer_cast<FormatView>(top->formatView()));  // the city's own strip
    // A new header is needed because the first one already holds its strip and would not make a
    // second.
    top = header();
    harness().advance(0.02);

    // Replaces the factory for the whole process with one that makes a plain node, which shows
    // that the header places whatever is registered under the name.
    CityScene::registerFrame(TopView::kFormatView, [](const std::string&) { return platform::Node::create(); });
    top->createFormatView();
    // Nothing may appear after 0.2 s, while 0.15 s later the strip must be there, so the delay
    // lies between 0.2 and 0.35 s.
    harness().advance(0.2);
    EXPECT_EQ(top->formatView(), nullptr);
    harness().advance(0.15);
    auto format = top->formatView();
    // Put back before the assertion: a failed ASSERT leaves the test at once, and the plain
    // factory would stay registered for the tests after it.
    CityScene::registerFrame(TopView::kFormatView, FormatView::unfolding);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->getParent(), top.get());
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    EXPECT_FLOAT_EQ(format->getPosition().x, screen.width / 2 + 257);
    EXPECT_FLOAT_EQ(format->getPosition().y, 490 + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    // The usual factory is registered again by now, so a strip made anew would be a different node
    // and the comparison would notice it.
    top->createFormatView();
    harness().advance(0.5);
    EXPECT_EQ(top->formatView(), format);  // one strip

    // A header that leaves before the moment places nothing.
    CityScene::registerFrame(TopView::kFormatView, [](const std::string&) { return platform::Node::create(); });
    auto other = header();
    harness().advance(0.02);
    other->createFormatView();
    // Removed inside the delay, while the placing is still pending. The 0.5 s that follow would be
    // enough for it to happen if leaving had not cancelled it.
    other->removeFromParent();
    harness().advance(0.5);
    CityScene::registerFrame(TopView::kFormatView, FormatView::unfolding);
    EXPECT_EQ(other->formatView(), nullptr);
}

TEST_F(CityFrameTest, TheHeaderHidesItsStripAndLaysIconsOnAGridUnderItself) {
    auto top = header();
    harness().advance(0.02);
    ASSERT_TRUE(top->widget("ListView_Main"));
    top->hideMainList();
    EXPECT_FALSE(top->widget("ListView_Main")->isVisible());

    // The grid hangs from the lower edge of the header, so the expected heights follow the screen
    // and are not fixed numbers.
    const float under = platform::Director::getInstance().getVisibleSize().height - top->getContentSize().height;
    struct Case {
        int index;
        float x, y;
    };
    // Six columns, 106 apart from x = 53, with rows 100 apart from 50 under the header. Index 5
    // gives 53 + 5 * 106 = 583; index 13 is row 2, column 1, so 159 and 250 below. A negative
    // index falls back to the first cell.
    for (const Case& c : {Case{0, 53, under - 50}, Case{5, 583, under - 50}, Case{6, 53, under - 150},
                          Case{13, 159, under - 250}, Case{-1, 53, under - 50}}) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(top->getMainIconPos(c.index).x, c.x);
        EXPECT_FLOAT_EQ(top->getMainIconPos(c.index).y, c.y);
    }
}

// The private chat stand-in: a node that takes the whisper requests.
struct StandInChat : platform::Node, ChatWhisperView {
    // Records the requests made to a chat that is already open. The player of the first whisper
    // arrives through the opener's arguments instead, so the two ways can be told apart.
    void showChatWhisper(const Json& player) override { shown.push_back(player); }
    std::vector<Json> shown;
};

class CityFrameChat : public CityFrameTest {
protected:
    void SetUp() override {
        CityFrameTest::SetUp();
        TipManager::setOpener("ChatDialog", [this](const TipManager::TipArgs& args) {
            opened.push_back(args.arg("data"));
            auto chat = std::make_shared<StandInChat>();
            chats.push_back(chat);
            return chat;
        });
    }
    // The opener captures this fixture and is kept by TipManager beyond the test, so it must be
    // taken out before the fixture is destroyed; a later call would write to dead members.
    void TearDown() override {
        TipManager::setOpener("ChatDialog", nullptr);
        CityFrameTest::TearDown();
    }
    std::vector<Json> opened;
    std::vector<std::shared_ptr<StandInChat>> chats;
};

TEST_F(CityFrameChat, AWhisperOpensThePrivateChatOrTurnsTheOpenOneToThePlayer) {
    auto footer = platform::ui::create<BtmView>();
    _scene->addChild(footer);
    auto whisper = [](int64_t uid) {
        g_gameContext->dispatchEvt(Json{{"name", CHAT_MSG::WHISPER}, {"data", {{"uid", uid}}}});
    };
    whisper(7);
    ASSERT_EQ(opened, std::vector<Json>{Json({{"uid", 7}})});
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_TRUE(g_tipManager->getTipsByName(TipManager::CHAT_LAYER_NAME));
    // The opening call already carried the player, so the chat must not be asked a second time for
    // the same whisper.
    EXPECT_TRUE(chats[0]->shown.empty());

    whisper(9);
    EXPECT_EQ(chats.size(), 1u);  // no second chat
    EXPECT_EQ(chats[0]->shown, std::vector<Json>{Json({{"uid", 9}})});

    // Without a chat class nothing opens.
    g_tipManager->getTipsByName(TipManager::CHAT_LAYER_NAME)->removeFromParent();
    // Both the open chat and the opener have to go: with the chat still there the whisper would be
    // handed to it, and no opener would be needed.
    TipManager::setOpener("ChatDialog", nullptr);
    whisper(11);
    EXPECT_FALSE(g_tipManager->getTipsByName(TipManager::CHAT_LAYER_NAME));

    // A footer that left hears no more whispers.
    footer->removeFromParent();
    // An opener is registered again so that a footer still listening would leave a trace. The
    // count stays at the single entry of the first whisper.
    TipManager::setOpener("ChatDialog", [this](const TipManager::TipArgs&) {
        opened.push_back("late");
        return platform::Node::create();
    });
    whisper(12);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(CityFrameChat, TheChatButtonMarksUnreadChatAndKeepsOutOfTheTeamViewAndTheTutorial) {
    auto footer = platform::ui::create<BtmView>();
    _scene->addChild(footer);
    auto chat = std::dynamic_pointer_cast<platform::ui::Widget>(footer->createChatButton());
    ASSERT_TRUE(chat);
    EXPECT_EQ(footer->createChatButton(), chat);  // one button
    const platform::Vec2 start = chat->getPosition();
    // Longer than the slide takes, so the position is read at rest. The button ends up kChatSlide
    // to the left of where it was made.
    harness().advance(0.6);
    EXPECT_NEAR(chat->getPosition().x, start.x - BtmView::kChatSlide, 0.5);  // slid in

    // The unread mark follows the read flags of the world and whisper channels.
    ASSERT_TRUE(footer->chatRedPoint());
    EXPECT_FALSE(footer->chatRedPoint()->isVisible());
    // False means unread. The footer is not asked to refresh, so the mark has to follow the flag's
    // change by itself.
    g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWhisper, false);
    EXPECT_TRUE(footer->chatRedPoint()->isVisible());
    g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWhisper, true);
    EXPECT_FALSE(footer->chatRedPoint()->isVisible());
    g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeSystem, false);
    EXPECT_FALSE(footer->chatRedPoint()->isVisible());  // not a chat channel of the button
    // Storing sets the flags: an arriving whisper, world or system message lights it.
    for (int kind : {ChatManager::kChatMsgTypeWhisper, ChatManager::kChatMsgTypeWorld, ChatManager::kChatMsgTypeSystem}) {
        // Both watched flags are reset in each round, so that the light can come only from the
        // message stored in that round and not from the one before.
        g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWorld, true);
        g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWhisper, true);
        ASSERT_FALSE(footer->chatRedPoint()->isVisible()) << kind;
        g_chatManager->storeMsg(Json{{"msgType", kind}, {"senderID", 5}, {"message", "m"}});
        EXPECT_TRUE(footer->chatRedPoint()->isVisible()) << kind;
    }
    g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWorld, true);
    g_chatManager->setMsgReadStatus(ChatManager::kChatMsgTypeWhisper, true);

    auto change = [](const char* view) {
        g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::NEW_CHANGE_VIEW}, {"param", {{"view", view}}}});
    };
    struct Case {
        const char* view;
        bool tutorialRunning;
        bool shown;
    };
    // The button shows only when the view is not the team view and no tutorial is running. The
    // rounds alternate between hidden and shown, so a button that ignored the event would fail in
    // the next one.
    for (const Case& c : {Case{"TeamView", false, false}, Case{"MainView", false, true}, Case{"BagView", true, false},
                          Case{"PetInfoView", false, true}, Case{"TeamView", true, false}}) {
        SCOPED_TRACE(std::string(c.view) + (c.tutorialRunning ? " in the tutorial" : ""));
        // Clears the steps left by the round before, since a tutorial still queued would hide the
        // button in rounds that expect it.
        g_guideManager->uninstall();
        if (c.tutorialRunning) g_guideManager->queueSteps(Json::array({{{"target", "views.BtmView.btn1"}}}));
        ASSERT_EQ(g_guideManager->isFinished(), !c.tutorialRunning);
        change(c.view);
        EXPECT_EQ(chat->isVisible(), c.shown);
    }
    g_guideManager->uninstall();

    // The last round left the button hidden, so this first event has something to change. It sets
    // the visibility directly, whichever view was named last.
    g_gameContext->dispatchEvt(Json{{"name", CHAT_MSG::SHOW_CHAT_BUTTON}, {"isShow", true}});
    EXPECT_TRUE(chat->isVisible());
    g_gameContext->dispatchEvt(Json{{"name", CHAT_MSG::SHOW_CHAT_BUTTON}, {"isShow", false}});
    EXPECT_FALSE(chat->isVisible());
    // Shown again because the drag and the tap below need a visible button to touch.
    g_gameContext->dispatchEvt(Json{{"name", CHAT_MSG::SHOW_CHAT_BUTTON}, {"isShow", true}});

    // A drag moves it and opens nothing; a tap opens the private chat.
    const platform::Vec2 rest = chat->getPosition();
    harness().drag(*chat, platform::Vec2(-100, 50));
    EXPECT_NEAR(chat->getPosition().x, rest.x - 100, 1);
    EXPECT_TRUE(opened.empty());
    harness().drag(*chat, platform::Vec2(2000, 0));
    EXPECT_LE(chat->getPosition().x, platform::Director::getInstance().getVisibleSize().width);
    // The button now rests at the right edge after the long drag, and must still take a tap there.
    harness().tap(*chat);
    EXPECT_EQ(opened.size(), 1u);
}

// The frame in a running city: made by the view's header and footer names, and fed by the
// player's currency events.
template <class Base>
class CityFrameInCityOn : public CityFrameOn<Base> {
protected:
    void SetUp() override {
        CityFrameOn<Base>::SetUp();
        // The mall has no screen of its own yet: a stand-in takes its place.
        CityScene::registerView("mall", "ShopView", {[] { return platform::Node::create(); }, nullptr});
        _city = CityScene::create(Json::object());
        this->harness().runScene(_city);
        this->harness().advance(0.05);
    }
    // Asks the city afresh at each call because a view change may replace the header. It gives
    // null while another kind of header, such as the currency strip, is in place.
    std::shared_ptr<TopView> top() const { return std::dynamic_pointer_cast<TopView>(_city->head()); }
    // Merges `extra` into the event beside its name, so a test may send the changed amounts under
    // `param`, the `isAnim` switch, or both.
    void modify(const Json& extra) {
        Json event = {{"name", MODIFY_MSG::MODIFY_MSG_}};
        event.update(extra);
        g_gameContext->dispatchEvt(event);
    }
    std::shared_ptr<CityScene> _city;
};
using CityFrameInCity = CityFrameInCityOn<ToolkitFixture>;

TEST_F(CityFrameInCity, TheMainViewHasTheHeaderAndFooterAndOtherViewsTheStrip) {
    ASSERT_TRUE(top());
    ASSERT_TRUE(std::dynamic_pointer_cast<BtmView>(_city->foot()));
    // The footer's mark changes along with the header, so the city must announce the new view as
    // well as swap its parts.
    _city->onChangeView(Json{{"folder", "mall"}, {"view", "ShopView"}});
    EXPECT_TRUE(std::dynamic_pointer_cast<HeaderNode>(_city->head()));
    EXPECT_TRUE(std::dynamic_pointer_cast<BtmView>(_city->foot())->selection(6)->isVisible());
}

TEST_F(CityFrameInCity, ACurrencyEventRollsTheHeaderFromTheValuesBeforeTheChange) {
    auto gold = top()->widget("lab_gold");
    // The amounts are differences and not totals, sent after the record already holds the new
    // values. The header works backwards: 1234 - 100 = 1134 is where the count begins.
    modify({{"param", {{"gold", 100}, {"diamond", 5}}}});
    // The header counts from 1134 up to the player's 1234; the record is left as it was.
    EXPECT_EQ(g_selfModel->getRoleVo()["gold"], 1234);
    EXPECT_FALSE(g_selfModel->getRoleVo().contains("diamond"));
    ASSERT_EQ(floating(*gold->getParent(), "+100").size(), 1u);
    ASSERT_EQ(floating(*gold->getParent(), "+5").size(), 1u);
    // A single frame is enough to catch the count under way, before it reaches its target.
    harness().step();
    const std::string rolling = textOf(gold);
    EXPECT_NE(rolling, "1234");
    EXPECT_GE(std::stoi(rolling), 1134);
    harness().advance(1);
    EXPECT_EQ(textOf(gold), "1234");

    g_selfModel->getRoleVo()["gold"] = 2000;
    // Without `param` there is nothing to work back from; with the animation switched off the
    // record's value is written at once and no count is started.
    modify({{"isAnim", false}});
    EXPECT_EQ(textOf(gold), "2000");
    EXPECT_FALSE(top()->isCounting("lab_gold"));
}

TEST_F(CityFrameInCity, TheIdleBattleHeaderHoldsTheDailyTasksAloneAndTheTopUpButton) {
    ASSERT_FALSE(top()->chargeButton());
    _city->onChangeView(Json{{"folder", "battle"}, {"view", "BattleView"}});
    // The battle view gets a header of its own, which needs its first frame before its icons are
    // read.
    harness().advance(0.05);
    ASSERT_TRUE(top());
    EXPECT_TRUE(top()->chargeButton());
    // This loop also passes when there are no icons, so the size check below settles whether the
    // one icon should be there.
    for (int64_t id : top()->shownIcons()) EXPECT_EQ(id, 1900);
    auto record = g_systemModelManager->getSystemByID(1900);
    EXPECT_EQ(top()->shownIcons().size(), record && g_systemModelManager->isMainIconShow(*record) ? 1u : 0u);
}

TEST_F(CityFrameInCity, TheCityMusicGivesWayToTheIdleBattlesAndComesBack) {
    // The tracks are compared with each other and not with file names, so the test holds when the
    // music is changed.
    const std::string city = g_audioManager->currentMusic();
    _city->onChangeView(Json{{"folder", "battle"}, {"view", "BattleView"}});
    const std::string battle = g_audioManager->currentMusic();
    _city->onChangeView(Json{{"folder", "mall"}, {"view", "ShopView"}});
    EXPECT_EQ(g_audioManager->currentMusic(), city);
    EXPECT_FALSE(battle.empty());
    EXPECT_NE(battle, city);
    // The music stops with the city.
    const size_t before = audio().calls().size();
    harness().runScene();
    harness().step();
    bool stopped = false;
    // Compares only the beginning of each entry, so a logged call may carry arguments after its
    // name.
    for (size_t i = before; i < audio().calls().size(); ++i)
        stopped = stopped || audio().calls()[i].rfind("stopBackgroundMusic", 0) == 0;
    EXPECT_TRUE(stopped);
}

// Uses a manager of its own, so no broadcasts from elsewhere can be waiting. An empty manager
// hands out nothing.
TEST(ChatBroadcasts, EachSystemMessageIsHandedOutOnceAlsoPastTheListsLimit) {
    ChatManager chat;
    EXPECT_FALSE(chat.getNextBroadcastMsg());
    // More messages than the list keeps. Once old entries are dropped, a plain position in the
    // list would no longer point at the next unread message, and one would be skipped or repeated.
    for (int i = 1; i <= 60; ++i) {
        chat.storeMsg(Json{{"msgType", 10}, {"message", std::to_string(i)}});
        auto next = chat.getNextBroadcastMsg();
        ASSERT_TRUE(next) << i;
        EXPECT_EQ((*next)["message"], std::to_string(i));
        EXPECT_FALSE(chat.getNextBroadcastMsg()) << i;
    }
    chat.storeMsg(Json{{"msgType", 10}, {"message", "61"}});
    EXPECT_EQ((*chat.getNextBroadcastMsg())["message"], "61");
    // The 61st message was still handed out although the stored list stays at its limit, so
    // trimming and handing out do not disturb each other.
    EXPECT_EQ(chat.getSystemMsgs().size(), ChatManager::MAX_MESSAGES);
}

using CityFrameScreen = CityFrameInCityOn<ScreenFixture>;

TEST_F(CityFrameScreen, TheCityWithItsHeaderAndFooter) {
    platform::Random::current().seed(27);  // the main view's guide pet speaks a drawn line
    g_selfModel->getRoleVo()["diamond"] = 380;
    g_chatManager->storeMsg(Json{{"msgType", 10}, {"message", "Welcome to the city!"}});
    // The city was already built in the setup, before the seed and the diamonds were set. Going to
    // another view and back makes the main view anew, so that both show in the picture.
    _city->onChangeView(Json{{"folder", "team"}, {"view", "TeamView"}});
    _city->onChangeView(Json{{"folder", "main"}, {"view", "MainView"}});
    // A fixed time, because the broadcast is moving: another value would catch it at another place
    // and the picture would no longer match.
    harness().advance(1);
    EXPECT_TRUE(looksLike("CityFrame"));
}

TEST_F(CityFrameScreen, TheCurrencyStrip) {
    // Written before the view changes, since the strip reads its amounts when it is made.
    g_selfModel->getRoleVo()["diamond"] = 380;
    _city->onChangeView(Json{{"folder", "mall"}, {"view", "ShopView"}});
    harness().advance(1);
    EXPECT_TRUE(looksLike("CityCurrencyStrip"));
}

}  // namespace
