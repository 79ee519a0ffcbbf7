// The pet information tip: its three modes, browsing through the team or the standby
// pets, the sections and their gates, the base and awake attributes, the shortcuts into
// development, the fate tap, the replace event, the voice, and pictures and voices whose
// names are not plain file names.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/ScreenFixture.h"
#include "app/components/TeamPageView.h"
#include "app/layer/LayerFixture.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/tips/NewPetInfo.h"
#include "app/utility/Local.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "engine/TextFormat.h"
#include "managers/PetCalculateManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;
using Type = platform::ui::Widget::TouchEventType;

// Team pets 101 to 103 (kinds 10001 to 10003), standby pets 201 and 202 (kinds 10005
// and 10006), a free pet 301 (kind 10004).
template <class Base>
class NewPetInfoOn : public LayerFixtureOn<Base> {
protected:
    // The base class depends on the template parameter, so its members are reached through this->
    // or a qualified name; without that the compiler would not look for them there.
    void SetUp() override {
        LayerFixtureOn<Base>::SetUp();
        this->_singletons->create({&g_petCalculateManager});
        roster();
    }
    // The records take their rows when they are made: a test that changes a row makes
    // the roster again.
    void roster() {
        // formation places a pet in the team and wait_for_battle among the standby pets, both
        // counted from 1. Pet 301 has neither field and so belongs to no list.
        g_petManager->setPetDB({{"101", {{"id", 10001}, {"formation", 1}, {"level", 30}}},
                                {"102", {{"id", 10002}, {"formation", 2}, {"level", 30}}},
                                {"103", {{"id", 10003}, {"formation", 3}, {"level", 30}}},
                                {"201", {{"id", 10005}, {"wait_for_battle", 1}, {"level", 30}}},
                                {"202", {{"id", 10006}, {"wait_for_battle", 2}, {"level", 30}}},
                                {"301", {{"id", 10004}, {"level", 30}}}});
    }
    // Looks the pet up anew on each call, so after another roster() it gives the current record
    // and not one fetched earlier.
    std::shared_ptr<Pet> pet(int64_t id) { return g_petManager->getPetByID(id); }
    // Advances the clock past the 0.2 s guard, then keeps the new tip in shown. The returned
    // reference is backed by shown, so a later open() can leave an earlier reference dangling once
    // the layer has dropped that tip too.
    NewPetInfo& open(int64_t id, int mode, NewPetInfo::AllyIcon ally = {}) {
        this->harness().advance(0.25);  // past the guard against a second tip
        auto node = g_tipManager->showPetInfoTip(pet(id), mode, std::move(ally));
        shown = std::dynamic_pointer_cast<NewPetInfo>(node);
        EXPECT_TRUE(shown);
        return *shown;
    }
    std::string label(const std::shared_ptr<platform::Node>& root, const char* name) const {
        auto text = std::dynamic_pointer_cast<platform::ui::Text>(root->findByName(name));
        return text ? text->getString() : "<none>";
    }
    std::string label(const char* name) const { return label(shown->contentNode(), name); }
    // Searches under the base panel alone, as awake() does under the awake panel, so a label of
    // the same name elsewhere in the tip cannot be picked up.
    std::string value(const char* name) const { return label(shown->baseInfo(), name); }
    std::string awake(const char* name) const { return label(shown->awakeAttrInfo(), name); }
    std::shared_ptr<platform::ui::Button> baseButton(int n) const {
        return std::dynamic_pointer_cast<platform::ui::Button>(shown->baseInfo()->findByName("Button_" + std::to_string(n)));
    }
    // Tells whether a message is on screen by comparing its configured text with the labels in the
    // tips layer. The match is on the whole text, so a message with inserted values would not be
    // found.
    bool floats(int textId) const {
        const auto texts = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(texts.begin(), texts.end(), this->text(textId)) != texts.end();
    }
    // Reads the expected name from the configuration row, so the tests do not depend on the
    // wording in the table.
    std::string petName(int64_t kind) { return platform::JsonField::textOr(this->row("pet", kind), "name", ""); }

    // Shares ownership of the latest tip, which keeps it valid after it leaves the layer; that is
    // why tests can still ask for its parent once it has closed.
    std::shared_ptr<NewPetInfo> shown;
};

using NewPetInfoTest = NewPetInfoOn<ToolkitFixture>;

TEST_F(NewPetInfoTest, SingleModeHasNoBottomBarAndAScrollAreaTallerBy114) {
    NewPetInfo& single = open(101, NewPetInfo::Single);
    EXPECT_FALSE(single.part("Panel_bottom")->isVisible());
    EXPECT_FALSE(single.part("btnLeft")->isVisible());
    EXPECT_FALSE(single.part("btnRight")->isVisible());
    EXPECT_FALSE(single.pageView());
    EXPECT_TRUE(single.part("Panel_pet")->findByName("petCard")) << "the card stands in the pet panel";
    EXPECT_EQ(single.currentIndex(), 0);
    // Without the bottom bar the area gains 114 in height and moves down by the same amount: 490 +
    // 114 = 604 high at y -114, against 490 at y 0 while browsing.
    EXPECT_FLOAT_EQ(single.scrollView()->getContentSize().height, 490 + 114);
    EXPECT_FLOAT_EQ(single.scrollView()->getPositionY(), -114);
    EXPECT_FLOAT_EQ(single.part("imgMidBg")->getContentSize().height, 560 + 114);
    EXPECT_EQ(single.getParent(), tips().get()) << "added without a pop-in";
    // No time has passed since open() made the first tip, so this request falls within the guard
    // and gives null. The next open() advances 0.25 s and succeeds.
    EXPECT_FALSE(g_tipManager->showPetInfoTip(pet(102), NewPetInfo::Browsing)) << "a second tip within 0.2 s";

    NewPetInfo& browsing = open(102, NewPetInfo::Browsing);
    EXPECT_TRUE(browsing.part("Panel_bottom")->isVisible());
    EXPECT_TRUE(browsing.part("Button_replace")->isVisible());
    EXPECT_FALSE(browsing.part("Button_remove")->isVisible());
    EXPECT_FLOAT_EQ(browsing.scrollView()->getContentSize().height, 490);
    EXPECT_FLOAT_EQ(browsing.scrollView()->getPositionY(), 0);
    EXPECT_FALSE(browsing.part("Panel_pet")->findByName("petCard")) << "the pages carry the cards";
    ASSERT_TRUE(browsing.pageView());
    EXPECT_EQ(browsing.pageView()->getPageCount(), 3u);
    // The tip counts its pets from 1 and the page view counts from 0, so pet 102, second in the
    // team, is index 2 on page 1. Outside browsing the index is 0.
    EXPECT_EQ(browsing.currentIndex(), 2);
    EXPECT_EQ(browsing.pageView()->getCurrentPageIndex(), 1);

    // The scroll view opens on the top of the base panel.
    auto scroll = browsing.scrollView();
    // The inner container sits at its lowest offset when the top is in view. With a view of 490
    // and contents of 1500, for example, y would be 490 - 1500 = -1010.
    EXPECT_FLOAT_EQ(scroll->getInnerContainerPosition().y,
                    scroll->getContentSize().height - scroll->getInnerContainerSize().height);
    EXPECT_FLOAT_EQ(browsing.baseInfo()->getPositionY() + browsing.baseInfo()->getContentSize().height,
                    scroll->getInnerContainerSize().height);
}

TEST_F(NewPetInfoTest, BrowsingPagesTheTeamWithoutWrapAroundAndIgnoresPressesWhileATurnRuns) {
    NewPetInfo& tip = open(101, NewPetInfo::Browsing);
    EXPECT_EQ(tip.petList().size(), 3u);
    // A press at either end starts no turn, so isPageAction() stays false and the next press is
    // not blocked.
    tip.onLeftBtnClick();
    EXPECT_EQ(tip.currentIndex(), 1) << "no wrap-around at the first pet";
    EXPECT_FALSE(tip.isPageAction());

    tip.onRightBtnClick();
    // Index, pet and name change as soon as the button is pressed, before the page has finished
    // moving. The page view's own index is therefore checked after the wait.
    EXPECT_EQ(tip.currentIndex(), 2);
    EXPECT_EQ(tip.data(), pet(102));
    EXPECT_EQ(label("petName"), petName(10002));
    EXPECT_TRUE(tip.isPageAction());
    // Were this press accepted, the index would already be 3 while the first turn was still
    // running.
    tip.onRightBtnClick();
    EXPECT_EQ(tip.currentIndex(), 2) << "ignored while the page turns";

    harness().advance(0.5);
    EXPECT_FALSE(tip.isPageAction());
    EXPECT_EQ(tip.pageView()->getCurrentPageIndex(), 1);
    tip.onRightBtnClick();
    harness().advance(0.5);
    EXPECT_EQ(tip.currentIndex(), 3);
    tip.onRightBtnClick();
    EXPECT_EQ(tip.currentIndex(), 3) << "no wrap-around at the last pet";
    EXPECT_FALSE(tip.isPageAction());

    // A page settled by a swipe shows its pet.
    tip.pageView()->scrollToPage(0);
    harness().advance(0.5);
    EXPECT_EQ(tip.currentIndex(), 1);
    EXPECT_EQ(tip.data(), pet(101));
    EXPECT_EQ(label("petName"), petName(10001));
}

// The tip's own controls answer a finger: its close button (in every mode), and the page
// buttons of browsing, each tapped through the hit test.
TEST_F(NewPetInfoTest, TappedControlsAnswerAndTheCloseButtonClosesTheTip) {
    for (int mode : {NewPetInfo::Single, NewPetInfo::Browsing, NewPetInfo::Ally}) {
        SCOPED_TRACE(mode);
        NewPetInfo& tip = open(101, mode);
        harness().advance(0.5);
        if (mode == NewPetInfo::Browsing) {
            auto right = tip.part("btnRight");
            ASSERT_TRUE(right);
            // The tap goes through the hit test and not straight to the handler, so it fails if
            // another node covers the button or the button takes no touches.
            EXPECT_TRUE(harness().tap(*right));
            harness().advance(0.5);
            EXPECT_EQ(tip.currentIndex(), 2);
        }
        ASSERT_TRUE(tip.closeButton());
        EXPECT_TRUE(harness().tap(*tip.closeButton()));
        harness().advance(0.5);
        // shown still owns the node, so a missing parent means that it was removed from the layer
        // and not merely destroyed.
        EXPECT_FALSE(shown->getParent()) << "still open after a tap on its close button";
        EXPECT_FALSE(tips()->getChildByName("NewPetInfo"));
    }
}

TEST_F(NewPetInfoTest, AStandbyPetPagesTheStandbyPetsAndAPetOutsideItsListIsTheOnlyPage) {
    NewPetInfo& standby = open(202, NewPetInfo::Browsing);
    ASSERT_EQ(standby.petList().size(), 2u);
    EXPECT_EQ(standby.petList()[0], pet(201));
    // The standby list is ordered by wait_for_battle: 201 comes first and 202 second, which gives
    // index 2 and page 1.
    EXPECT_EQ(standby.currentIndex(), 2);
    EXPECT_EQ(standby.pageView()->getCurrentPageIndex(), 1);

    // A free pet is in neither list: it is shown alone, and both buttons do nothing.
    NewPetInfo& free = open(301, NewPetInfo::Browsing);
    ASSERT_EQ(free.petList().size(), 1u);
    EXPECT_EQ(free.petList()[0], pet(301));
    EXPECT_EQ(free.currentIndex(), 1);
    EXPECT_EQ(free.pageView()->getPageCount(), 1u);
    EXPECT_EQ(free.pageView()->getCurrentPageIndex(), 0);
    // With one page, index 1 is both the first and the last, so both directions refuse. The second
    // round shows that the first left no turn pending.
    for (int press = 0; press < 2; ++press) {
        free.onLeftBtnClick();
        free.onRightBtnClick();
    }
    EXPECT_EQ(free.currentIndex(), 1);
    EXPECT_EQ(free.data(), pet(301));
    EXPECT_FALSE(free.isPageAction());
}

TEST_F(NewPetInfoTest, SectionsFollowTheirGatesInStackingOrder) {
    // The role level, the pet's quality and its level are the inputs; sections lists what must
    // appear from top to bottom, and awakePanel tells whether the awake attributes are attached.
    struct Case {
        int64_t roleLevel;
        int64_t quality;
        int64_t petLevel;
        std::vector<std::string> sections;
        bool awakePanel;
    };
    // The order matters: stacked is collected by walking this list, and the position check below
    // walks stacked from the top down.
    const std::vector<std::string> all = {"petSkill", "petPotential", "petAwake", "petAwakeTalent", "petFate", "petTalnet"};
    for (const Case& c : std::vector<Case>{
             {60, 3, 30, {"petSkill", "petPotential", "petFate", "petTalnet"}, false},  // quality 3 cannot awaken
             {20, 3, 20, {"petSkill", "petFate", "petTalnet"}, false},                  // potential opens at 25
             {60, 2, 40, all, true},
             {60, 2, 39, {"petSkill", "petPotential", "petFate", "petTalnet"}, false},  // awakening needs pet level 40
         }) {
        // Packs the three inputs into one number for the failure message: role level 60, quality 3
        // and pet level 30 give 60330.
        SCOPED_TRACE(c.roleLevel * 1000 + c.quality * 100 + c.petLevel);
        g_selfModel->setLevel(c.roleLevel);
        // The row has to change before roster(), which makes the records from it. The pet's level
        // is set after roster(), which would otherwise put it back to 30.
        row("pet", 10001)["quality"] = c.quality;
        roster();
        pet(101)->setLevel(c.petLevel);
        NewPetInfo& tip = open(101, NewPetInfo::Single);
        std::vector<std::string> stacked;
        for (const std::string& kind : all)
            if (tip.section(kind)) stacked.push_back(kind);
        EXPECT_EQ(stacked, c.sections);
        // An awake panel that exists but has no parent is not on screen, so it counts as absent.
        EXPECT_EQ(static_cast<bool>(tip.awakeAttrInfo() && tip.awakeAttrInfo()->getParent()), c.awakePanel);
        EXPECT_FALSE(tip.part("Panel_skill")->isVisible());

        // Top down without gaps: the base panel, the sections, the description below the
        // talents' lower left corner.
        float top = tip.baseInfo()->getPositionY();
        for (const std::string& kind : stacked) {
            // The awake attributes stand between petAwake and petAwakeTalent without being a
            // section themselves, so their height is taken off before the talents' upper edge is
            // compared.
            if (kind == "petAwakeTalent") top -= tip.awakeAttrInfo()->getContentSize().height;
            auto section = tip.section(kind);
            // A section's position is its lower edge, so position plus height must meet the lower
            // edge of what stands above; a gap or an overlap shows as a difference.
            EXPECT_FLOAT_EQ(section->getPositionY() + section->getContentSize().height, top) << kind;
            top = section->getPositionY();
        }
        auto des = tip.part("Panel_des");
        // The description has to be a child of the inner container to scroll with the sections;
        // its position is then in the same coordinates as theirs.
        EXPECT_EQ(des->getParent(), tip.scrollView()->getInnerContainer().get());
        EXPECT_FLOAT_EQ(des->getPositionY(), tip.section("petTalnet")->getPositionY());
        EXPECT_FLOAT_EQ(des->getPositionX(), tip.section("petTalnet")->getPositionX());
        EXPECT_EQ(label(des, "petDes"), platform::JsonField::textOr(row("pet", 10001), "instruction", ""));
        // Closes the tip before the next case changes the row and makes new records.
        tip.onClickBack();
    }
}

TEST_F(NewPetInfoTest, TheNameCarriesTheGradeAndTheAttributesComeFromTheRecord) {
    NewPetInfo& bare = open(101, NewPetInfo::Single);
    EXPECT_EQ(label("petName"), petName(10001));
    EXPECT_EQ(value("lvValue"), "30/60");
    const PetAttr& sum = pet(101)->getSumAttr();
    EXPECT_EQ(value("attackValue"), TextFormat::numberText(sum._atk));
    EXPECT_EQ(value("magicDefValue"), TextFormat::numberText(sum._def2));
    EXPECT_EQ(value("lvLabel"), text(101278) + ": ");
    EXPECT_TRUE(baseButton(2)->isEnabled());
    EXPECT_TRUE(baseButton(3)->isEnabled());
    auto type = bare.part("ImgType");
    auto name = bare.part("petName");
    // The type icon stays 20 points left of the name's left edge and so follows the length of the
    // name. For a centred name at x 320 with width 120 it stands at 320 - 60 - 20 = 240.
    EXPECT_FLOAT_EQ(type->getPositionX(), name->getPositionX() - name->getContentSize().width / 2 - 20);

    // Changes the existing record in place. Calling roster() after this would replace it and lose
    // the grade.
    pet(101)->setGrade(g_clientDB->getMaxAdvance(10001));
    g_selfModel->setLevel(15);  // culture opens at 16
    open(101, NewPetInfo::Single);
    // The grade is appended after two spaces and a plus sign; at grade 0, as in the first half,
    // the name stands alone.
    EXPECT_EQ(label("petName"), petName(10001) + "  +" + std::to_string(g_clientDB->getMaxAdvance(10001)));
    EXPECT_FALSE(baseButton(2)->isEnabled()) << "at the last advance grade";
    EXPECT_FALSE(baseButton(3)->isEnabled()) << "below the culture level";
    EXPECT_TRUE(baseButton(1)->isEnabled());
}

TEST_F(NewPetInfoTest, AwakeDefenceAndMagicDefenceAreEqualAndReadZeroWithoutARow) {
    // Quality 2 and level 40 pass the awakening gates; otherwise there would be no awake panel to
    // read.
    row("pet", 10001)["quality"] = 2;
    roster();
    pet(101)->setLevel(40);
    // The values grow in step with the awake level: level 3 gives three times level 1, as in 3 x
    // 50 = 150 attack and 3 x 20 = 60 defence. Level 0 has no row, so the values read 0.
    for (auto [level, attack, hp, defence] : {std::tuple{1, "50", "400", "20"}, std::tuple{3, "150", "1200", "60"},
                                              std::tuple{0, "0", "0", "0"}}) {
        SCOPED_TRACE(level);
        pet(101)->setAwake({{"level", level}, {"wear", {0, 0, 0, 0}}});
        open(101, NewPetInfo::Single);
        ASSERT_TRUE(shown->awakeAttrInfo());
        EXPECT_EQ(awake("atkValue"), attack);
        EXPECT_EQ(awake("hpValue"), hp);
        EXPECT_EQ(awake("defValue"), defence);
        EXPECT_EQ(awake("ndefValue"), awake("defValue"));
        EXPECT_EQ(awake("ndefLabel"), text(101283) + ": ");
    }
}

TEST_F(NewPetInfoTest, ShortcutsRefuseAtTheirLimitsAndOtherwiseOpenTheDevelopmentView) {
    // limit brings a pet to the ceiling that shortcut n checks, and message is the text id
    // expected to float up when it refuses.
    struct Case {
        int n;
        std::function<void(Pet&)> limit;
        int message;
    };
    const Json viewRef = {{"folder", "genius"}, {"view", "FuncsView"}, {"footerStyle", "in"}};
    for (const Case& c : std::vector<Case>{
             {1, [](Pet& p) { p.setLevel(60); }, NewPetInfo::kTextLevelAtRole},
             {2, [](Pet& p) { p.setGrade(99); }, NewPetInfo::kTextGradeMax},
             {3, [](Pet& p) {
                  p.setCulture({{"hp", {999999, 0}}, {"atk", {999999, 0}}, {"def", {999999, 0}}, {"spe", {999999, 0}}});
              },
              NewPetInfo::kTextTrainMax}}) {
        SCOPED_TRACE(c.n);
        views.clear();
        // A separate record with the same kind and id takes the limit, so the roster's pet 102
        // stays unchanged and can be put back into the same tip for the accepted press.
        auto limited = g_petManager->createPetByTypeID(10002);
        limited->setID(102);
        limited->setLevel(30);
        c.limit(*limited);
        auto saved = pet(102);
        NewPetInfo& tip = open(102, NewPetInfo::Browsing);
        // Swapping the record leaves the tip's place in the team as it was, so idex is still 2
        // when the accepted press sends its data.
        tip.setData(limited);
        tip.onChangeView(c.n);
        EXPECT_TRUE(views.empty());
        EXPECT_TRUE(floats(c.message));
        EXPECT_TRUE(tip.getParent()) << "a refused shortcut leaves the tip open";

        tip.setData(saved);
        tip.onChangeView(c.n);
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0]["folder"], "genius");
        EXPECT_EQ(views[0]["view"], "FuncsView");
        // idex is the pet's place in the browsed list, here 2 for pet 102, and source is added for
        // a tip opened in browsing mode.
        EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", c.n}, {"data", 102}, {"idex", 2}, {"source", "zhenRong"}}));
        EXPECT_FALSE(tip.getParent()) << "the view change empties the tips layer";
    }
    views.clear();
    open(102, NewPetInfo::Single).onChangeView(2);
    ASSERT_EQ(views.size(), 1u);
    // In single mode no list is browsed, so idex is 0 and the source key is absent, not empty.
    EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", 2}, {"data", 102}, {"idex", 0}})) << "no source outside browsing";
    EXPECT_EQ(views[0]["footerStyle"], viewRef["footerStyle"]);
}

TEST_F(NewPetInfoTest, ThePotentialButtonCarriesThePetAndItsPlace) {
    NewPetInfo& tip = open(102, NewPetInfo::Browsing);
    auto section = tip.section("petPotential");
    ASSERT_TRUE(section);
    std::shared_ptr<platform::ui::Button> button;
    // Walks the section depth first and keeps the last button it meets. It is a std::function
    // captured by reference because the lambda has to call itself.
    std::function<void(const platform::NodePtr&)> find = [&](const platform::NodePtr& node) {
        if (auto b = std::dynamic_pointer_cast<platform::ui::Button>(node)) button = b;
        for (const auto& child : node->getChildren()) find(child);
    };
    find(section);
    ASSERT_TRUE(button);
    // Brought into view, then tapped.
    auto scroll = tip.scrollView();
    const float below = section->getPositionY();
    // Moving the container by minus the section's y brings the section's lower edge to the bottom
    // of the view: y 300 needs a container at -300. The clamp keeps the offset within the scroll
    // range.
    scroll->setInnerContainerPosition(platform::Vec2(0, scroll->clampInnerContainerPosition({0, -below}).y));
    harness().tap(*button);
    ASSERT_EQ(views.size(), 1u);
    // The index is 4, and unlike the three shortcuts of the base panel this button sends no
    // source, even while browsing.
    EXPECT_EQ(views[0]["data"], (Json{{"selViewIndex", 4}, {"data", 102}, {"idex", 2}}));
}

TEST_F(NewPetInfoTest, TheRedPointsOfLevelUpAndAdvance) {
    for (int64_t gold : {int64_t{0}, int64_t{1000000000}}) {
        SCOPED_TRACE(gold);
        // Set before the tip opens, so that the red points are worked out with this amount of
        // gold.
        g_selfModel->getRoleVo()["gold"] = gold;
        open(101, NewPetInfo::Single);
        auto dot = baseButton(1)->findByName("redPoint");
        // The dot exists with and without gold; the state is carried by its visibility, so a
        // missing node would be a failure and not a hidden dot.
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->isVisible(), gold > 0);
        EXPECT_EQ(dot->getLocalZOrder(), 10);
        // Compared with the manager's own verdict, because advancing may depend on more than the
        // gold varied here.
        EXPECT_EQ(baseButton(2)->findByName("redPoint")->isVisible(), g_petManager->isPetCanAdvancedByPetData(*pet(101)));
        EXPECT_FALSE(baseButton(3)->findByName("redPoint"));
    }
}

TEST_F(NewPetInfoTest, AFateTapOpensTheFatePageUnlessTheFingerWanders) {
    struct Case {
        int64_t id;
        int page;  // 4 with a combo, 3 without one
    };
    // Checks what the second case rests on: if the table gave this kind a combo, page 3 would be
    // the wrong expectation and the failure would point here.
    ASSERT_EQ(row("pet", 10002)["skill2"], 0) << "kind 10002 has no combo";
    ASSERT_TRUE(row("pet", 10002)["skill2Ally"].empty());
    for (const Case& c : {Case{101, 4}, Case{102, 3}}) {
        SCOPED_TRACE(c.id);
        NewPetInfo& tip = open(c.id, NewPetInfo::Single);
        auto fates = tip.section("petFate");
        ASSERT_TRUE(fates);
        const platform::Vec2 at = platform::test::Harness::worldCentre(*fates);
        // The count is taken after the tip has opened, so a detail view added by a cancelled touch
        // would raise it.
        const size_t before = tips()->getChildren().size();
        // A finger that wanders farther than 100 points, and one that ends outside.
        tip.touchFate(Type::BEGAN, at);
        // The finger returns to its starting point before lifting, so this passes only if the tip
        // remembers that it went 101 points away. Comparing the start with the end alone would
        // open the page.
        tip.touchFate(Type::MOVED, at + platform::Vec2(0, 101));
        tip.touchFate(Type::ENDED, at);
        tip.touchFate(Type::BEGAN, at);
        tip.touchFate(Type::ENDED, platform::Vec2(-50, -50));
        EXPECT_EQ(tips()->getChildren().size(), before);

        EXPECT_TRUE(tip.touchFate(Type::BEGAN, at));
        // A move of 60 points stays under the limit of 100 and still counts as a tap.
        tip.touchFate(Type::MOVED, at + platform::Vec2(0, 60));
        tip.touchFate(Type::ENDED, at);
        l_DetailedInfo* detail = nullptr;
        for (const auto& child : tips()->getChildren())
            if (auto* found = c_Base::viewOf<l_DetailedInfo>(child.get())) detail = found;
        ASSERT_TRUE(detail);
        EXPECT_EQ(detail->getData()->getBase()->value("ID", 0), pet(c.id)->getConfigID());
        // The detail view has the same kind as the tapped pet but its own record, so the two
        // pointers must differ while the ids agree.
        EXPECT_NE(detail->getData(), std::static_pointer_cast<BaseData>(pet(c.id))) << "a fresh record of the kind";
        EXPECT_EQ(detail->getCurIndex(), c.page);
        // Removed by hand so that the next case finds its own detail view. The raw pointer must
        // not be used after this.
        detail->self()->removeFromParent();
        tip.onClickBack();
    }
}

TEST_F(NewPetInfoTest, ReplaceSendsThePetAndItsPlaceAndAnAllySlotAnswersItself) {
    std::vector<Json> heard;
    auto listener = g_gameContext->addEvt(TEAM_MSG::PETCHANGEFROMPETINFO, [&](Json& event) { heard.push_back(event); });
    NewPetInfo& tip = open(103, NewPetInfo::Browsing);
    std::weak_ptr<platform::Node> gone = shown;
    tip.onReplaceBtnClick();
    ASSERT_EQ(heard.size(), 1u);
    // The event carries the pet's id, not the record, together with its place: third in the team,
    // so idex is 3.
    EXPECT_EQ(heard[0]["param"], (Json{{"data", 103}, {"idex", 3}}));
    EXPECT_FALSE(shown->getParent());

    std::vector<int> answered;
    // The callback takes the place of the event: it receives 1 for replace and 2 for remove. It
    // writes to answered by reference, so answered must outlive the tip.
    NewPetInfo& ally = open(101, NewPetInfo::Ally, [&](int button) { answered.push_back(button); });
    EXPECT_TRUE(ally.part("Button_remove")->isVisible());
    EXPECT_FALSE(ally.part("btnLeft")->isVisible());
    EXPECT_EQ(ally.part("Button_remove")->getPosition(), platform::Vec2(220, 57));
    EXPECT_EQ(ally.part("Button_replace")->getPosition(), platform::Vec2(420, 57));
    EXPECT_TRUE(ally.part("Panel_pet")->findByName("petCard"));
    ally.onReplaceBtnClick();
    // Opened again because the replace press has already closed the first ally tip.
    open(101, NewPetInfo::Ally, [&](int button) { answered.push_back(button); }).onRemoveBtnClick();
    EXPECT_EQ(answered, (std::vector<int>{1, 2}));
    EXPECT_EQ(heard.size(), 1u) << "an ally slot answers in place of the event";
    EXPECT_FALSE(shown->getParent());
}

TEST_F(NewPetInfoTest, TheVoiceStopsThePreviousOneAndIsUnloadedOnLeaving) {
    const std::string voice2 = "audio/pet/voice_10002.mp3", voice3 = "audio/pet/voice_10003.mp3";
    NewPetInfo& tip = open(102, NewPetInfo::Browsing);
    tip.onSoundBtnClick();
    ASSERT_TRUE(tip.audioHdl());
    // Copies the handle, since the tip's own one is replaced at the next press and the old sound
    // must still be identifiable afterwards.
    const auto first = *tip.audioHdl();
    EXPECT_EQ(audio().liveEffects().at(first).path, voice2);

    // Paging on leaves the voice playing; the next press stops it for the new pet's.
    tip.onRightBtnClick();
    harness().advance(0.5);
    EXPECT_TRUE(audio().isEffectLive(first));
    tip.onSoundBtnClick();
    EXPECT_FALSE(audio().isEffectLive(first));
    ASSERT_TRUE(tip.audioHdl());
    EXPECT_EQ(audio().liveEffects().at(*tip.audioHdl()).path, voice3);

    // Forgets the calls made so far, so the unload found below must come from closing the tip.
    audio().clearCalls();
    tip.onClickBack();
    const auto& calls = audio().calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "unloadEffect " + voice3), calls.end());
}

TEST_F(NewPetInfoTest, WithTheSoundOffTheVoicePlaysAndUnloadsNothing) {
    _singletons->create({&g_localShare});
    // The setting is switched off before the tip opens, so it applies to the press and to the
    // clean-up on leaving.
    g_localShare->update("sound", false);
    NewPetInfo& tip = open(102, NewPetInfo::Single);
    audio().clearCalls();
    tip.onSoundBtnClick();
    EXPECT_FALSE(tip.audioHdl());
    tip.onClickBack();
    // Looks for the voice folder in the recorded calls instead of asking for none, so other sounds
    // may still make calls.
    for (const std::string& call : audio().calls()) EXPECT_EQ(call.find("audio/pet/"), std::string::npos) << call;
}

TEST_F(NewPetInfoTest, NamesThatAreNotPlainFileNamesGiveNoPictureAndNoSound) {
    for (const char* bad : {"../../secret", "voice/10002", "", "a b", "x.mp3"}) {
        SCOPED_TRACE(bad);
        row("pet", 10002)["dubbing"] = bad;
        row("pet", 10002)["code1"] = bad;
        roster();
        // The capture starts before the tip opens, so it takes in messages logged while the card
        // is built as well as those from the sound press.
        platform::LogCapture log;
        NewPetInfo& tip = open(102, NewPetInfo::Single);
        // Cleared after opening and before the press, so the empty list below shows that the press
        // did not reach the audio engine at all.
        audio().clearCalls();
        tip.onSoundBtnClick();
        EXPECT_FALSE(tip.audioHdl());
        EXPECT_TRUE(audio().calls().empty());
        EXPECT_TRUE(log.contains("voice \"" + std::string(bad) + "\" of pet 10002 is not a plain file name"));
        EXPECT_TRUE(log.contains("art code \"" + std::string(bad) + "\" is not a plain file name"));
        // The card node itself is still made; only its picture is missing, so code that looks for
        // petCard keeps working.
        auto card = std::dynamic_pointer_cast<platform::ui::ImageView>(tip.part("Panel_pet")->findByName("petCard"));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->getRenderFile(), "") << "no path is made of the name: the card stays empty";
        tip.onClickBack();
    }
}

// The three layouts as a player sees them.
class NewPetInfoScreensTest : public NewPetInfoOn<ScreenFixture> {};

TEST_F(NewPetInfoScreensTest, SingleAndBrowsingModes) {
    // A grade above 0 puts the name's suffix into the compared picture.
    pet(102)->setGrade(3);
    open(102, NewPetInfo::Browsing);
    // Gives the layout time to settle, so that the picture does not catch a movement halfway.
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("NewPetInfo_browsing"));
    shown->onClickBack();

    row("pet", 10001)["quality"] = 2;
    // Makes the records again from the changed row, which also drops the grade set above. Level
    // and awakening are therefore set after it.
    roster();
    pet(101)->setLevel(40);
    pet(101)->setAwake({{"level", 3}, {"wear", {0, 0, 0, 0}}});
    open(101, NewPetInfo::Single);
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("NewPetInfo_single"));
    // Further down: the awakening with its attributes and talents.
    shown->scrollView()->jumpToPercentVertical(60);
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("NewPetInfo_single_awake"));
    // At the bottom: the talents and the description closing the list.
    shown->scrollView()->jumpToBottom();
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("NewPetInfo_single_bottom"));
}

}  // namespace
