// The tutorial's dialogue box: where each kind of speaker goes and what it shows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/views/guide/GuideTalk.h"
#include "config/ClientDB.h"
#include "launcher/LauncherConfig.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Label.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

using Json = platform::Json;

// Drives the dialogue box directly, without the tutorial's manager: a test creates a box, calls
// showDialog with a speaker, a line, a side and perhaps a reward, then reads the box's nodes back.
// A reward given as an array becomes a row of icons on a holder, while one given as an object
// becomes a single icon with its own title and description. hideReward sends either kind away over
// time and then runs its callback, so those tests advance the harness's clock between checks. The
// last two tests compare whole pictures instead of single nodes.
class GuideTalkTest : public ScreenFixture {
protected:
    // The base set-up comes first because the client tables are loaded through g_clientDB right
    // after it. The expected names and texts are read from those same tables, so the tests do not
    // hold copies of them.
    void SetUp() override {
        ScreenFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
        g_clientDB->loadAll();
    }
    static std::string nameOf(const std::shared_ptr<GuideTalk>& talk) {
        auto label = platform::ui::LayoutReader::findAs<platform::ui::Text>(talk->root(), "lblName");
        return label ? label->getString() : "<none>";
    }
    // A missing plate and a hidden plate both count as not shown.
    static bool plateShown(const std::shared_ptr<GuideTalk>& talk) {
        auto plate = platform::ui::LayoutReader::find(talk->root(), "imgName");
        return plate && plate->isVisible();
    }
    // The id must have a row, since the result is used unchecked. The name column holds either the
    // name itself or the number of a text: a value of digits alone is looked up with getTextByID,
    // anything else is returned as it is. The test for an empty name matters because
    // find_first_not_of finds nothing in it either, and std::stoll would then throw.
    static std::string petName(int64_t id) {
        const std::string name = g_clientDB->getBaseDataByID(id).first->at("name").get<std::string>();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) return name;
        return g_clientDB->getTextByID(std::stoll(name));
    }
};

TEST_F(GuideTalkTest, EachSpeakerKindIsPlacedAndNamed) {
    // The right-hand place mirrors the left one at 110 on a 640 wide screen and also gives way to
    // the screen offset. With an offset of 0 it is 640 - 110 = 530.
    const float right = 640 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X) - 110;
    struct Case {
        std::optional<int64_t> speaker;
        int side;
        bool portrait, figure, plate;
        int64_t namePet;  // 0: the name is not set
        float x, indent;
    };
    // With no speaker the box falls back on pet 10002. The guide figure has its own picture and no
    // name plate, so no name is compared. The narrator has no picture at all, so the text needs no
    // room beside it and its indent is 0, yet the plate shows the name of pet 10009.
    const Case cases[] = {
        {std::nullopt, 1, true, false, true, 10002, 110, 260},
        {10004, 2, true, false, true, 10004, right, 260},
        {GuideTalk::kGuideFigure, 1, false, true, false, 0, 110, 260},
        {GuideTalk::kNarrator, 1, false, false, true, 10009, 0, 0},
    };
    for (const auto& c : cases) {
        // An absent speaker appears as -1 in a failure message.
        SCOPED_TRACE(c.speaker.value_or(-1));
        // Each case gets a new box, so nothing left by the speaker before can help it pass. The
        // change from one speaker to another on the same box has its own test below.
        auto talk = platform::ui::create<GuideTalk>();
        ASSERT_TRUE(talk->root());
        talk->showDialog(c.speaker, "A line", c.side);
        // The portrait may not exist for a speaker who has none, and that counts as not shown.
        EXPECT_EQ(talk->portrait() && talk->portrait()->isVisible(), c.portrait);
        EXPECT_EQ(talk->figure() && talk->figure()->isVisible(), c.figure);
        EXPECT_EQ(plateShown(talk), c.plate);
        if (c.namePet) EXPECT_EQ(nameOf(talk), petName(c.namePet));
        if (c.portrait) EXPECT_EQ(talk->portrait()->getPosition().x, c.x);
        if (c.figure) EXPECT_EQ(talk->figure()->getPosition().x, c.x);
        EXPECT_EQ(talk->textIndent(), c.indent);
        ASSERT_TRUE(talk->textLabel());
        EXPECT_EQ(talk->textLabel()->getString(), "A line");
    }
}

// Uses one box for two lines. showDialog has to set the visibility of each part again, because the
// guide figure's line hid the plate and the pet's line must bring it back and put the figure away.
TEST_F(GuideTalkTest, APetAfterTheGuideFigureShowsItsNamePlateAgain) {
    auto talk = platform::ui::create<GuideTalk>();
    talk->showDialog(GuideTalk::kGuideFigure, "First", 1);
    EXPECT_FALSE(plateShown(talk));
    talk->showDialog(10003, "Second", 2);
    EXPECT_TRUE(plateShown(talk));
    EXPECT_FALSE(talk->figure()->isVisible());
    EXPECT_EQ(nameOf(talk), petName(10003));
    // The right side's text ends at the indent from the right edge.
    EXPECT_EQ(talk->textLabel()->getAnchorPoint().x, 1);
}

// The count of a reward icon, "" when it shows none.
std::string countOf(const platform::NodePtr& icon) {
    auto count = platform::ui::LayoutReader::findAs<platform::ui::Text>(icon, "tCount");
    return count && count->isVisible() ? count->getString() : "";
}

// Rewards are laid out from the left, four to a row, 120 apart both ways. With k counted from 0,
// the place is x = -20 + 120 * (k % 4) and y = -60 - 120 * (k / 4), so the fifth (k = 4) starts a
// second row at (-20, -180).
TEST_F(GuideTalkTest, FiveRewardsFillARowOfFourAndOneOfOneWithTheLabelsBelow) {
    auto talk = platform::ui::create<GuideTalk>();
    // The box joins the scene first, as the growth checked below runs with the harness's clock.
    _scene->addChild(talk);
    const Json rewards = {{{"objectID", 43001}, {"objectCount", 5}}, {{"objectID", 10001}, {"objectCount", 1}},
                          {{"objectID", 30001}, {"objectCount", 1}}, {{"objectID", 43501}, {"objectCount", 2}},
                          {{"objectID", 44001}, {"objectCount", 7}}};
    talk->showDialog(10002, "Take these", 1, rewards);
    const auto items = talk->rewardItems();
    ASSERT_EQ(items.size(), 5u);
    const platform::Vec2 places[] = {{-20, -60}, {100, -60}, {220, -60}, {340, -60}, {-20, -180}};
    const char* counts[] = {"x5", "", "", "x2", "x7"};  // a pet and a piece of equipment show no count
    for (size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(k + 1);
        // Tags count from 1, while the list counts from 0.
        EXPECT_EQ(items[k]->getTag(), static_cast<int>(k) + 1);
        EXPECT_EQ(items[k]->getPosition(), places[k]);
        EXPECT_EQ(items[k]->getParent(), talk->rewardHolder().get());
        // No time has passed yet, so the icons still have their tiny starting scale.
        EXPECT_FLOAT_EQ(items[k]->getScale(), 0.01f);
        EXPECT_EQ(countOf(items[k]), counts[k]);
    }
    // Two rows: the labels go 100 and 120 below y = -180.
    auto title = std::dynamic_pointer_cast<platform::Label>(talk->rewardHolder()->getChildByTag(GuideTalk::kListTitleTag));
    auto desc = std::dynamic_pointer_cast<platform::Label>(talk->rewardHolder()->getChildByTag(GuideTalk::kListDescTag));
    ASSERT_TRUE(title && desc);
    // The labels' x of 155 cancels the 155 that the holder is moved left, so they stand at 320 -
    // offset, the middle of the screen.
    EXPECT_EQ(title->getPosition(), platform::Vec2(155, -280));
    EXPECT_EQ(desc->getPosition(), platform::Vec2(155, -300));
    EXPECT_EQ(title->getString(), g_clientDB->getTextByID(GuideTalk::kListTitleText));
    EXPECT_EQ(desc->getString(), g_clientDB->getTextByID(GuideTalk::kListDescText));
    EXPECT_EQ(desc->getAnchorPoint(), platform::Vec2(0.5f, 1));
    const float offset = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    EXPECT_EQ(talk->rewardHolder()->getPosition(), platform::Vec2(320 - offset - 155, 480 + 200));

    // Reward k grows 0.2 k s in, over 0.3 s.
    harness().advance(0.5);
    // The first icon grows from 0.2 s to 0.5 s and is just done. The second runs from 0.4 s to 0.7
    // s and is still on its way. The fifth starts at 1.0 s, so the 1.3 s reached below is the
    // earliest moment at which all five are full size.
    EXPECT_FLOAT_EQ(items[0]->getScale(), 1);
    EXPECT_LT(items[1]->getScale(), 1);
    harness().advance(0.8);
    for (const auto& item : items) EXPECT_FLOAT_EQ(item->getScale(), 1);
}

TEST_F(GuideTalkTest, HidingARewardListSendsItsIconsAwayOneAfterAnotherThenCallsBack) {
    auto talk = platform::ui::create<GuideTalk>();
    _scene->addChild(talk);
    talk->showDialog(10002, "Take these", 1,
                     Json{{{"objectID", 43001}, {"objectCount", 5}}, {{"objectID", 43501}, {"objectCount", 2}}});
    // The second of two icons is full size at 0.7 s, so hiding starts from a list at rest.
    harness().advance(1);
    int called = 0;
    ASSERT_TRUE(talk->hideReward([&] { ++called; }));
    EXPECT_FALSE(talk->rewardHolder()->getChildByTag(GuideTalk::kListTitleTag)->isVisible());
    EXPECT_FALSE(talk->rewardHolder()->getChildByTag(GuideTalk::kListDescTag)->isVisible());
    // The last of two leaves 0.2 s in and takes 1 s.
    harness().advance(1.1);
    EXPECT_EQ(called, 0);
    // The first icon left at once and was gone after 1 s; the second is due at 1.2 s, between this
    // check and the next at 1.25 s. The callback waits for the last icon, not the first.
    EXPECT_EQ(talk->rewardItems().size(), 1u);
    harness().advance(0.15);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(talk->rewardItems().empty());
    // Nothing shown any more: nothing happens.
    EXPECT_FALSE(talk->hideReward([&] { ++called; }));
    // The refused call must also drop its callback, so the count is read again after enough time
    // for a second run to have finished.
    harness().advance(2);
    EXPECT_EQ(called, 1);
}

TEST_F(GuideTalkTest, ASingleRewardGrowsInTheMiddleAndShrinksAwayBeforeTheCallback) {
    auto talk = platform::ui::create<GuideTalk>();
    _scene->addChild(talk);
    EXPECT_FALSE(talk->hideReward([] {}));  // nothing shown yet
    talk->showDialog(10002, "A gift", 1, Json{{"id", 43001}, {"title", "Gift"}, {"desc", "For you"}});
    auto icon = talk->rewardIcon();
    ASSERT_TRUE(icon);
    const float offset = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    // The single icon stands in the middle of a 640 by 960 screen, moved by the offset, and not on
    // the holder's grid.
    EXPECT_EQ(icon->getPosition(), platform::Vec2(320 - offset, 480));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.01f);
    std::vector<std::string> texts;
    // Only labels directly under the box are gathered. The dialogue's own text is not among them,
    // so the list holds just the title and the description, in that order.
    for (const auto& child : talk->getChildren())
        if (auto label = std::dynamic_pointer_cast<platform::Label>(child)) {
            texts.push_back(label->getString());
            EXPECT_EQ(label->getPosition().y, label->getString() == "Gift" ? 400 : 370);
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"Gift", "For you"}));
    harness().advance(0.55);
    EXPECT_FLOAT_EQ(icon->getScale(), 1);

    bool called = false;
    ASSERT_TRUE(talk->hideReward([&] { called = true; }));
    // The callback is still due after 0.6 s and has run by 0.75 s, so it follows the shrinking and
    // does not come with the call.
    harness().advance(0.6);
    EXPECT_FALSE(called);
    harness().advance(0.15);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.01f);
    // The icon ends tiny and parked outside the screen's corner.
    EXPECT_EQ(icon->getPosition(), platform::Vec2(-100, -100));
}

// The clip is a 200 by 200 window with its middle at (100, 100). A pet's row shifts the card from
// there: y -20 gives (100, 80) for pet 10001. A pet without a row must still get a card, in the
// middle.
TEST_F(GuideTalkTest, AClippedPetIsPlacedByItsAvatarCoordinates) {
    // Pet 10001 has a row (x 0, y -20, scale 1); pet 10009 none, so its card is centred.
    struct Case {
        int64_t pet;
        platform::Vec2 at;
    };
    for (const Case& c : {Case{10001, {100, 80}}, Case{10009, {100, 100}}}) {
        SCOPED_TRACE(c.pet);
        auto clip = GuideTalk::createClippingPet(c.pet);
        ASSERT_TRUE(clip && clip->getStencil());
        EXPECT_EQ(clip->getContentSize(), platform::Size(200, 200));
        ASSERT_EQ(clip->getChildrenCount(), 1u);
        EXPECT_EQ(clip->getChildren()[0]->getPosition(), c.at);
        EXPECT_TRUE(clip->isPointShown({10, 10}));
        // 210 lies 10 past the right edge of the window, so the stencil has to cut it off.
        EXPECT_FALSE(clip->isPointShown({210, 10}));
    }
}

TEST_F(GuideTalkTest, ADialogueWithARewardRowLooksRight) {
    _scene->addChild(platform::LayerColor::create(platform::Color4B(120, 150, 180, 255)), -1);
    auto talk = platform::ui::create<GuideTalk>();
    _scene->addChild(talk, 5);
    talk->showDialog(10003, "Well fought! Here is something for the road.", 2,
                     Json{{{"objectID", 43001}, {"objectCount", 5}}, {{"objectID", 10001}, {"objectCount", 1}},
                          {{"objectID", 30001}, {"objectCount", 1}}, {{"objectID", 43501}, {"objectCount", 2}}});
    // The fourth icon is full size at 0.2 * 4 + 0.3 = 1.1 s, so the picture is taken when nothing
    // grows any more.
    harness().advance(1.5);
    EXPECT_TRUE(looksLike("guide_talk_reward"));
}

TEST_F(GuideTalkTest, ADialogueLooksRight) {
    _scene->addChild(platform::LayerColor::create(platform::Color4B(120, 150, 180, 255)), -1);
    auto talk = platform::ui::create<GuideTalk>();
    talk->showDialog(10002, "Welcome to the city! Tap the battle button to start your first fight.", 1);
    _scene->addChild(talk, 5);
    // There is no reward to wait for, so one step is enough before the picture.
    harness().step();
    EXPECT_TRUE(looksLike("guide_talk"));
}

}  // namespace
