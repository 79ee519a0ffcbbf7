// The detail cells and pages with the headless metrics: what each section reads, how it
// grows, which lines are lit, and the fate and union pages of a pet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/layer/LayerFixture.h"
#include "app/layer/l_EquipSuitCell.h"
#include "app/layer/l_ItemInfoCell.h"
#include "app/layer/l_ObtainWay.h"
#include "app/layer/l_PetFateInfo.h"
#include "app/layer/l_UnionSkillsInfo.h"
#include "app/layer/l_itemDetaileCell.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Builds detail cells and pages from their layouts, fills them from the sample tables or from a
// record made in the test, and checks texts, colours, positions and sizes. Growth is measured
// against a fresh, unfilled layout, so the expected heights are differences and not fixed numbers.
// Several tests change a table row first; this has to come before the cell is filled, since the
// filling turns the row into text and lines. The later tests cover the suit cell and the fate and
// union pages of a pet.
constexpr int64_t kPet = 10001;  // a union of its own with one ally, helps two pets, six named fates
constexpr int64_t kRelic = 60001;
constexpr int64_t kEquip = 30001;  // a suit of three

// Keeps the nodes it makes and offers one short way to fill a detail cell in a given style.
class DetailPagesTest : public LayerFixture {
protected:
    template <class View>
    View* make(const char* name) {
        // A missing layout gives null here, so a test that uses the result at once depends on the
        // layout being present.
        auto node = c_Base::createNode_ccs(name);
        if (!node) return nullptr;
        _scene->addChild(node);
        _made.push_back(node);
        return c_Base::viewOf<View>(node.get());
    }
    // A record passed in replaces the table's data, and typeID is then not used. Tests pass one
    // when the state matters, such as a grade or a refine level.
    l_itemDetaileCell* cell(int64_t typeID, const std::string& style, bool full = false,
                            std::shared_ptr<BaseData> record = nullptr) {
        auto* view = make<l_itemDetaileCell>("l_itemDetaileCell");
        view->setItemDetaile(record ? record : g_clientDB->getDataByID(typeID), style, full);
        return view;
    }
    static std::shared_ptr<platform::ui::Text> desc(const c_Base& view) {
        return std::dynamic_pointer_cast<platform::ui::Text>(view.getUI("lblDesc"));
    }
    // Creates a new node on each call and copies its size, so cells that have already grown do not
    // affect the baseline.
    static platform::Size layoutSize() {
        return c_Base::createNode_ccs("l_itemDetaileCell")->getContentSize();
    }
    std::vector<platform::NodePtr> _made;
};

TEST_F(DetailPagesTest, ARelicsTwoAttributesStandOnOneLineThreeSpacesApart) {
    // The value is in hundredths of a percent for this attribute: 1250 must read +12.5%, while the
    // plain attribute beside it keeps its number as it is.
    row("holy", kRelic)["effectValue2"] = 1250;  // attribute 51 is a percent
    auto* view = cell(kRelic, "baseAttr");
    const std::string expected = g_clientDB->getEffectTypeStr(1).value_or("") + ": +30   " +
                                 g_clientDB->getEffectTypeStr(51).value_or("") + ": +12.5%";
    EXPECT_EQ(desc(*view)->getString(), expected);
    EXPECT_EQ(view->node()->getContentSize().height, layoutSize().height) << "one line does not grow";
    EXPECT_FLOAT_EQ(desc(*view)->getPositionX(), view->frameWidth() / 2) << "a one-line attribute stands in the middle";
}

TEST_F(DetailPagesTest, AThreeLineDescriptionGrowsTheCellAndItsTitleByTwoLines) {
    // Words until the description wraps onto three lines at the cell's width.
    auto probe = lazy::newLabel("", 20);
    // Font size and wrap width have to match the cell's own, or the words would wrap differently
    // there. The ASSERT on three lines below catches a mismatch.
    probe->setMaxLineWidth(455);
    std::string words;
    // Adds one word at a time and stops at the first that opens a third line, so the text has
    // exactly three lines whatever the font's metrics.
    while (probe->getStringNumLines() < 3) {
        words += "ember ";
        probe->setString(words);
    }
    row("equip", kEquip)["instruction"] = words;
    // Read from an untouched layout, because the cell moves its title while it is being filled.
    const float titleY = c_Base::createNode_ccs("l_itemDetaileCell")->findByName("imgTitleBg")->getPositionY();
    auto* view = cell(kEquip, "desc");
    ASSERT_EQ(desc(*view)->getVirtualRenderer()->getStringNumLines(), 3u);
    // The layout already has room for one line, so three lines add two line heights. The title
    // rises by the same amount, as y runs upwards from the bottom edge.
    EXPECT_FLOAT_EQ(view->node()->getContentSize().height, layoutSize().height + 2 * view->lineHeight());
    EXPECT_FLOAT_EQ(view->getUI("imgTitleBg")->getPositionY(), titleY + 2 * view->lineHeight());
    EXPECT_FLOAT_EQ(desc(*view)->getPositionX(), 15) << "a description starts at lineX";
    // With the anchor at the top left, the text grows downwards from its position and keeps its
    // left edge.
    EXPECT_EQ(desc(*view)->getAnchorPoint(), platform::Vec2(0, 1));
}

TEST_F(DetailPagesTest, TalentsAreLitUpToTheGradeInFullModeOnly) {
    auto pet = g_petManager->createPetByTypeID(kPet);
    pet->setGrade(2);
    for (bool full : {false, true}) {
        auto* view = cell(kPet, "petTalnet", full, pet);
        ASSERT_EQ(view->lines().size(), 4u);
        for (size_t i = 0; i < view->lines().size(); ++i) {
            auto label = std::dynamic_pointer_cast<platform::Label>(view->lines()[i]);
            const bool lit = full && i < 2;
            EXPECT_EQ(label->getTextColor(),
                      platform::Color4B(lit ? l_itemDetaileCell::kLitColour : l_itemDetaileCell::kLineColour, 255))
                << "talent " << i + 1 << (full ? " full" : " short");
        }
    }
}

TEST_F(DetailPagesTest, FiveSkillLinesEachStandBelowTheLast) {
    // A long description makes the helped lines wrap.
    row("skillnew", 1012)["descr"] = std::string(300, 'w');
    auto* view = cell(kPet, "petSkill");
    ASSERT_EQ(view->lines().size(), 5u);
    // A line's y is its top edge, so each line must start at or below the bottom of the one above,
    // which is that line's y less its height.
    for (size_t i = 1; i < view->lines().size(); ++i) {
        const auto& above = view->lines()[i - 1];
        EXPECT_LE(view->lines()[i]->getPositionY(), above->getPositionY() - above->getContentSize().height) << i;
    }
    // The bottom of the last line is compared with one line height under the base line. The
    // tolerance of 6.01 leaves room for small gaps between the lines.
    const float lowestTop = view->lines().back()->getPositionY();
    EXPECT_NEAR(lowestTop - view->lines().back()->getContentSize().height, l_itemDetaileCell::kBaseY - view->lineHeight(),
                3 * 2 + 0.01) << "the lowest line ends near the cell's base line";
}

TEST_F(DetailPagesTest, SkillLinesWrapInsideTheCellAndThePagesList) {
    // Wrapped skill lines stand beside their icons at the full wrap width; the cell and
    // the page's list must hold them, or the lines run past the list's clipped edge.
    row("skillnew", 1012)["descr"] = std::string(300, 'w');
    auto* view = cell(kPet, "petSkill");
    ASSERT_FALSE(view->lines().empty());
    // The width comes from default parameters, less 30. Using the full wrap width and not each
    // label's present width means that a short line must leave enough room too.
    const float wrap = l_itemDetaileCell::Params().lineWidth - 30;
    for (const auto& line : view->lines())
        EXPECT_LE(line->getPositionX() + wrap, view->frameWidth()) << "a line's wrap edge leaves the cell";
    auto page = c_Base::createNode_ccs("l_ItemDetailed");
    ASSERT_TRUE(page);
    auto list = page->findByName("listView");
    ASSERT_TRUE(list);
    EXPECT_GE(list->getContentSize().width, view->frameWidth()) << "the page's list is narrower than its cells";
    // The check above asks for a list wide enough for its cells, and this one keeps it from being
    // widened past the page's right edge.
    EXPECT_LE(list->getPositionX() + list->getContentSize().width, page->getContentSize().width);
}

TEST_F(DetailPagesTest, DevelopButtonsAreDisabledAtTheirCaps) {
    // The state is handed to the pet's potential or its awakening, depending on the style.
    struct Case {
        const char* style;
        Json state;
        bool enabled;
    };
    // Potential is still open at 9 and closed at 10; awakening is open at 49 and closed at 50. The
    // row with 59 shows that the button stays off beyond the cap and not only exactly on it.
    const Case cases[] = {
        {"petPotential", {{"level", 9}}, true},  {"petPotential", {{"level", 10}}, false},
        {"petAwake", {{"level", 49}}, true},     {"petAwake", {{"level", 50}}, false},
        {"petAwake", {{"level", 59}}, false},
    };
    for (const auto& c : cases) {
        auto pet = g_petManager->createPetByTypeID(kPet);
        // Made into a std::string first, since comparing two char pointers would compare addresses
        // and not the text.
        if (std::string(c.style) == "petPotential")
            pet->setPotential(c.state);
        else
            pet->setAwake(c.state);
        auto* view = cell(kPet, c.style, true, pet);
        ASSERT_TRUE(view->developButton()) << c.style;
        EXPECT_EQ(view->developButton()->isEnabled(), c.enabled) << c.style << " " << c.state.dump();
        EXPECT_FLOAT_EQ(view->developButton()->getPositionX(), view->frameWidth() - 86.5f);
    }
}

TEST_F(DetailPagesTest, BattlePetSectionsWithoutABonusRowOrAStarSkill) {
    constexpr int64_t kBattlePet = 110001;
    auto* full = cell(kBattlePet, "battlePetRefine");
    EXPECT_EQ(full->lines().size(), 6u) << "a position row each";
    // The section's height is fixed at 270 more than the layout. The bare cell below must have the
    // same height although it has no lines.
    EXPECT_EQ(full->node()->getContentSize().height, layoutSize().height + 270);

    auto pet = g_battlePetManager->createBattlePet(kBattlePet);
    pet->getData()["refine"] = {{"level", 42}};  // no team row at that refine level
    auto* bare = cell(kBattlePet, "battlePetRefine", false, pet);
    EXPECT_TRUE(bare->lines().empty());
    EXPECT_EQ(bare->node()->getContentSize().height, layoutSize().height + 270) << "divider, level and text stay";

    auto* skills = cell(kBattlePet, "battlePetSkill");
    // Counted before the table row is changed. The check for 2 at the end proves that the single
    // line comes from the emptied skill and not from the sample data.
    const size_t withStar = skills->lines().size();
    row("animal", kBattlePet)["skill1"] = Json::array();
    auto* activeOnly = cell(kBattlePet, "battlePetSkill");
    EXPECT_EQ(activeOnly->lines().size(), 1u);
    EXPECT_EQ(withStar, 2u);

    auto* base = cell(kBattlePet, "battlePetBase");
    EXPECT_EQ(base->lines().size(), 4u);
    // Four lines add only two rows, each a line height plus 3, and then 10 once. With a line
    // height of 24 that would be 2 * 27 + 10 = 64.
    EXPECT_FLOAT_EQ(base->node()->getContentSize().height, layoutSize().height + 2 * (base->lineHeight() + 3) + 10);
}

TEST_F(DetailPagesTest, ASuitOfThreeFillsThreeIconsAndLeavesTheFourth) {
    auto* view = make<l_EquipSuitCell>("l_EquipSuitCell");
    view->setItemDetaile(g_clientDB->getDataByID(kEquip));
    // The layout has four icon places. The fourth is there but must stay without data, as the suit
    // has three pieces.
    for (int n = 1; n <= 4; ++n) {
        auto* icon = c_Base::viewOf<c_Icon>(view->getUI("equipNode_" + std::to_string(n)).get());
        EXPECT_EQ(icon->getData() != nullptr, n <= 3) << n;
    }
    // Reads the text of the k-th bonus line, counted from 1.
    auto value = [&](int k) {
        return std::dynamic_pointer_cast<platform::ui::Text>(view->getUI("lblAttrValue_" + std::to_string(k)))->getString();
    };
    EXPECT_EQ(value(1), "Hit points +100");
    EXPECT_EQ(value(2), "Attack +150");
    EXPECT_EQ(value(3), "Attack +5%");
}

TEST_F(DetailPagesTest, TheFatePageNamesItsFatesAndListsTheObjectsOthersThanThePet) {
    auto* page = make<l_PetFateInfo>("l_PetFateInfo");
    page->setCellContent(g_clientDB->getDataByID(kPet), nullptr);
    auto list = std::dynamic_pointer_cast<platform::ui::ListView>(page->getUI("listView"));
    ASSERT_EQ(list->getItemCount(), 4u)
        << "Tidecat and the blade of the named fate, Thornback of the single id, the blade of the gear fate";
    // The fate names are labels directly under the page's node and not in the list, so the order
    // of the children is the order of the names.
    std::vector<std::string> names;
    for (const auto& child : page->node()->getChildren())
        if (auto label = std::dynamic_pointer_cast<platform::Label>(child)) names.push_back(label->getString());
    // All six names appear although the list holds only four cells: a fate is named even when it
    // adds no object to the list.
    EXPECT_EQ(names, (std::vector<std::string>{"[Dawn friends]", "[Attackers]", "[Old partners]", "[Pair]", "[Gear]", "[Lost]"}));

    // A need cell's button records the pet as the origin and opens the ways.
    auto* need = c_Base::viewOf<l_ItemInfoCell>(list->getItem(0)->getChildren().front().get());
    // Called directly with the wanted pet's id, in place of a touch on the button.
    need->onBtnGoto(10002);
    // Three things are recorded: the pet whose page was open, the layer to come back to, and the
    // id that is wanted.
    EXPECT_EQ(g_obtainManager->getObtainOrgID(), kPet);
    EXPECT_EQ(g_obtainManager->getObtainLayerName(), std::vector<std::string>{"l_PetFateInfo"});
    EXPECT_EQ(g_obtainManager->getObtainID(), 10002);
    // Adds 1 for each child of the tips layer that is a ways panel, so a second panel opened by
    // the same press would show up as 2.
    int panels = 0;
    for (const auto& child : tips()->getChildren()) panels += c_Base::viewOf<l_ObtainWay>(child.get()) != nullptr;
    EXPECT_EQ(panels, 1) << "the ways of Tidecat";
}

TEST_F(DetailPagesTest, TheUnionPageShowsARowPerUnionAndALinePerSkill) {
    auto* page = make<l_UnionSkillsInfo>("l_UnionSkillsInfo");
    page->setCellContent(g_clientDB->getDataByID(kPet), nullptr);
    // Each row begins with the pet itself, and the order of the rows matters. The third shows that
    // a union may have more than two members.
    EXPECT_EQ(page->rows(), (std::vector<std::vector<int64_t>>{{10001, 10002}, {10001, 10003}, {10001, 10002, 10004}}));
    auto text = std::dynamic_pointer_cast<platform::ui::Text>(page->getUI("SkllsName"))->getString();
    // Lines are counted by their breaks: three here for three unions, against one for the helper
    // pet below.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);

    // A pet without its own union but with helped unions shows the text alone.
    row("pet", 10002)["skill2Ally"] = Json::array({10001});
    auto* helper = make<l_UnionSkillsInfo>("l_UnionSkillsInfo");
    // Filled after the table row was changed, so this page sees the new ally list.
    helper->setCellContent(g_clientDB->getDataByID(10002), nullptr);
    EXPECT_TRUE(helper->rows().empty());
    auto helperText = std::dynamic_pointer_cast<platform::ui::Text>(helper->getUI("SkllsName"))->getString();
    EXPECT_EQ(std::count(helperText.begin(), helperText.end(), '\n'), 1);
}

}  // namespace
