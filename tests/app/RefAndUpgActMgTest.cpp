// The growth screens' result animations: the rolling number and its sounds, the number
// texts, the stack of labels and the master lines, on the virtual clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/components/RichLabel.h"
#include "app/layer/LayerFixture.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/PetCalculateManager.h"
#include "platform/scene/Label.h"

namespace {

using platform::Json;
using platform::Vec2;

// Runs the growth screens' text animations on the virtual clock and checks the texts, sounds and
// callbacks. A roll is scheduled on the label itself, so the label has to be on the scene, and
// taking it off ends the roll without a callback. Master lines are first built into a node list,
// the form that addNodeList() places on the scene; that call empties the caller's list and moves
// the caller's position up.
class RefAndUpgActMgTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        _singletons->create({&g_petCalculateManager});
        label = platform::Label::create();
        _scene->addChild(label);
    }
    // The texts shown at each frame until the roll ends (at most 20 frames).
    std::vector<std::string> roll(double from, double to, bool* done = nullptr) {
        // The callback can come after roll() has returned, once the label has shrunk back, so the
        // pointer is captured by value and the bool behind it must outlive the animation.
        RefAndUpgActMg::scrollTxt(label, from, to, false, "Lv %s", [done] {
            if (done) *done = true;
        });
        std::vector<std::string> shown{label->getString()};
        // Entry 0 is the text set before the first frame. The cap keeps a roll that does not end
        // from hanging the test.
        for (int frame = 0; frame < 20 && label->isScheduled(RefAndUpgActMg::kScrollKey); ++frame) {
            harness().step();
            shown.push_back(label->getString());
        }
        return shown;
    }
    std::shared_ptr<platform::Label> label;
};

TEST_F(RefAndUpgActMgTest, AnEqualRollEndsOnTheFirstFrameWithOneSound) {
    bool done = false;
    EXPECT_EQ(roll(10, 10, &done), (std::vector<std::string>{"Lv 10", "Lv 10"}));
    EXPECT_EQ(timesPlayed("ROLL_NUM_SOUND"), 1);
    EXPECT_FALSE(done) << "the label shrinks back first";
    harness().advance(0.31);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(label->getScale(), 1);
}

// The step is (40 - 100) / 10 = -6, so after the starting 100 ten frames show 94, 88 and so on
// down to 40.
TEST_F(RefAndUpgActMgTest, ARollDownCountsInTenthsOfTheWay) {
    std::vector<std::string> expected{"Lv 100"};
    for (int v = 94; v >= 40; v -= 6) expected.push_back("Lv " + std::to_string(v));
    EXPECT_EQ(roll(100, 40), expected);
    EXPECT_EQ(timesPlayed("ROLL_NUM_SOUND"), 1);
}

// The step is 0.3 and the text drops the fraction, so 0.9 shows 0 and 2.7 shows 2. In doubles, ten
// additions of 0.3 give 2.9999999999999996, still shown as 2; the eleventh step ends the roll on
// 3.
TEST_F(RefAndUpgActMgTest, TenFractionalStepsFallShortAndAnEleventhEndsTheRoll) {
    std::vector<std::string> expected;
    for (const char* v : {"0", "0", "0", "0", "1", "1", "1", "2", "2", "2", "2", "3"}) expected.push_back(std::string("Lv ") + v);
    EXPECT_EQ(roll(0, 3), expected);
    EXPECT_EQ(timesPlayed("ROLL_NUM_SOUND"), 2) << "on the first and the eleventh step";
}

// Animations are cut off midway by removing their label: the roll after one frame, showAndRemove()
// after 1 s and flyTxt() after 0.3 s. The first two share the flag done, which must stay false
// throughout.
TEST_F(RefAndUpgActMgTest, ARollWhoseLabelLeavesEndsWithoutCallingBack) {
    bool done = false;
    RefAndUpgActMg::scrollTxt(label, 0, 50, false, "%s", [&] { done = true; });
    harness().step();
    label->removeFromParent();
    harness().advance(1);
    EXPECT_FALSE(done);
    auto shown = platform::Label::create();
    _scene->addChild(shown);
    RefAndUpgActMg::showAndRemove(shown, [&] { done = true; });
    harness().advance(1);
    shown->removeFromParent();
    harness().advance(2);
    EXPECT_FALSE(done);

    auto target = platform::Node::create();
    target->setContentSize(platform::Size(100, 40));
    target->setPosition(300, 600);
    _scene->addChild(target);
    for (bool leave : {true, false}) {
        auto flying = platform::Label::create();
        _scene->addChild(flying);
        bool landed = false;
        RefAndUpgActMg::flyTxt(_scene, flying, target, [&] { landed = true; });
        harness().advance(0.3);
        if (leave) flying->removeFromParent();
        harness().advance(1);
        EXPECT_EQ(landed, !leave) << (leave ? "a label that left lands nowhere" : "a label lands");
        if (!leave) EXPECT_FALSE(flying->getParent()) << "and removes itself";
    }
}

// The percent form takes hundredths of a percent and shows one decimal: 1234 is 12.34 and shows
// 12.3%. The plain form cuts the fraction off instead of rounding, so 7.9 gives 7.
TEST_F(RefAndUpgActMgTest, NumberTexts) {
    EXPECT_EQ(RefAndUpgActMg::numToString(true, 1550.4), "15.5%");
    EXPECT_EQ(RefAndUpgActMg::numToString(true, 1234), "12.3%");
    EXPECT_EQ(RefAndUpgActMg::numToString(false, 7.9), "7");
    EXPECT_EQ(RefAndUpgActMg::numToString(false, 1234), "1234");
}

TEST_F(RefAndUpgActMgTest, ANodeListStacksUpwardTheFirstLowest) {
    auto low = platform::Node::create(), high = platform::Node::create();
    low->setContentSize(platform::Size(80, 30));
    high->setContentSize(platform::Size(80, 40));
    std::vector<std::shared_ptr<platform::Node>> nodes{low, high};
    Vec2 at(200, 100);
    // The position rises by each node's height: 100 + 30 = 130 for the second node, then 130 + 40
    // = 170, where a further list would start.
    RefAndUpgActMg::addNodeList(_scene, at, &nodes);
    EXPECT_EQ(low->getPosition(), Vec2(200, 100));
    EXPECT_EQ(high->getPosition(), Vec2(200, 130));
    EXPECT_FLOAT_EQ(at.y, 170);
    EXPECT_TRUE(nodes.empty());
    EXPECT_EQ(low->getAnchorPoint(), Vec2(0.5f, 0));

    RichLabel::Params params;
    params.fontSize = 26;
    auto rich = RichLabel::create(params);
    rich->setLabelString("Master");
    const float h = rich->getLabelSize().height;
    ASSERT_GT(h, 0);
    auto next = platform::Node::create();
    nodes = {rich, next};
    at = Vec2(200, 100);
    RefAndUpgActMg::addNodeList(_scene, at, &nodes);
    EXPECT_FLOAT_EQ(rich->getPositionY(), 100 + h) << "a rich label hangs below its origin";
    EXPECT_FLOAT_EQ(next->getPositionY(), 100 + h);
    RefAndUpgActMg::addNodeList(_scene, at, nullptr);  // no list: nothing
}

TEST_F(RefAndUpgActMgTest, ARisenMasterLevelAddsItsBonusLinesThenTheTitle) {
    auto pet = g_petManager->createPetByTypeID(10001);
    pet->setID(501);
    // Owner 501 ties the pieces to the pet; with types 1 to 4 enhanced to 10, its first master
    // level comes to 1.
    for (int64_t type = 1; type <= 4; ++type) {
        auto piece = g_equipManager->createEquipByID(30010 + type);
        piece->setData(type, Json{{"owner", 501}, {"enhance", 10}});
        g_equipManager->addEquip(piece);
    }
    const int64_t level = g_petCalculateManager->getMasterLevels(*pet)[0];
    ASSERT_EQ(level, 1);
    std::vector<std::shared_ptr<platform::Node>> nodes;
    EXPECT_EQ(RefAndUpgActMg::createMasterLabels(pet, level, &nodes, 1), level);
    EXPECT_TRUE(nodes.empty()) << "no rise, no lines";

    // Coming from level 0, the pet has risen to 1 and gets its lines. The title is last in the
    // list, so stacking upward puts it on top.
    EXPECT_EQ(RefAndUpgActMg::createMasterLabels(pet, 0, &nodes, 1), level);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->getName(), "flyMasterLab1");
    EXPECT_EQ(nodes[1]->getName(), "flyMasterLab2");
    EXPECT_EQ(nodes[2]->getName(), "flyMasterTitle");
    const Json* row = g_petCalculateManager->getMasterConfigDataByType(1, level);
    ASSERT_TRUE(row);
    auto line = std::dynamic_pointer_cast<platform::Label>(nodes[0]);
    EXPECT_EQ(line->getString(), g_clientDB->getEffectTypeStr((*row)["effectType1"]).value_or("") + "+" +
                                     RefAndUpgActMg::numToString(false, (*row)["effectValue1"].get<double>()));
    EXPECT_EQ(line->getTextColor(), platform::Color4B(0, 255, 0, 255));

    // Without a pet, a previous level or a list to fill, the result tests as false.
    EXPECT_FALSE(RefAndUpgActMg::createMasterLabels(nullptr, 0, &nodes, 1));
    EXPECT_FALSE(RefAndUpgActMg::createMasterLabels(pet, std::nullopt, &nodes, 1));
    EXPECT_FALSE(RefAndUpgActMg::createMasterLabels(pet, 0, nullptr, 1));
}

}  // namespace
