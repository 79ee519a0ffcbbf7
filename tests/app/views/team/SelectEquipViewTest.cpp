// The equipment and relic pickers: the order of the candidates, worn rows greyed with
// their wearer, the per-role switch, stars, effect lines and the choice events.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/layer/LayerFixture.h"
#include "app/utility/Local.h"
#include "app/views/team/SelectEquipCell.h"
#include "app/views/team/SelectEquipView.h"
#include "app/views/team/SelectHolyCell.h"
#include "app/views/team/SelectHolyView.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

// Drives the pickers against the shared managers: a test registers pieces with equip or holy,
// opens a view in the scene, gives it the slot, the piece worn there and the pet through setData,
// then reads list() or the cells of the built rows. SetUp puts Aster on the team under ID 1, so a
// piece whose state says owner 1 is worn by Aster. Pieces must be registered before setData when
// the view gathers the candidates itself; other tests hand over a ready list and address rows by
// their place in it.
class SelectEquipViewTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // The path is set before g_localShare is created, so what a test stores lands in its own
        // directory and no switch is left over from an earlier run.
        platform::FileUtils::getInstance().setWritablePath(temp.path());
        _singletons->create({&g_localShare});
        g_selfModel->getRoleVo()["roleID"] = 77;
        aster = g_petManager->createPetByTypeID(10001);
        aster->setID(1);
        aster->setData({{"formation", 1}, {"formation_p", 3}});
        g_petManager->addPet(aster);
        g_petManager->updateInfo();
    }
    // The state carries the owner's pet ID and the enhance, refine and star levels; the default
    // empty object gives a free piece.
    std::shared_ptr<Equip> equip(int64_t typeID, int64_t id, const Json& state = Json::object()) {
        auto piece = g_equipManager->createEquipByID(typeID);
        piece->setData(id, state);
        g_equipManager->addEquip(piece);
        return piece;
    }
    std::shared_ptr<Holy> holy(int64_t typeID, int64_t id, const Json& state = Json::object()) {
        auto relic = g_holyManager->createHolyByID(typeID);
        relic->setData(id, state);
        g_holyManager->addHoly(relic);
        return relic;
    }
    template <class V>
    std::shared_ptr<V> open() {
        auto view = std::make_shared<V>();
        _scene->addChild(view, SelectEquipView::kZOrder);
        return view;
    }
    // Keeps the view's order, so a comparison checks sorting as well as membership. A record that
    // is neither equipment nor relic is dropped silently.
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<BaseData>>& records) {
        std::vector<int64_t> out;
        for (const auto& r : records) {
            if (auto e = std::dynamic_pointer_cast<Equip>(r)) out.push_back(e->getID());
            if (auto h = std::dynamic_pointer_cast<Holy>(r)) out.push_back(h->getID());
        }
        return out;
    }
    // Each row holder carries its cell as first child. The result is null for a row that is not
    // built or is still empty, and the pointer is borrowed from the view's tree, so it must not be
    // used after the view is removed.
    static SelectEquipCell* cellOf(const SourceListView& list, int index) {
        auto holder = list.rowAt(index);
        if (!holder || holder->getChildren().empty()) return nullptr;
        return SelectEquipCell::of(holder->getChildren().front().get());
    }
    // Keeps two cases apart: a visible label without text gives "", while a hidden label, a
    // missing one or a part that is no Text gives "<hidden>".
    static std::string textOf(const SelectEquipCell& cell, const char* name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(cell.getUI(name));
        return label && label->isVisible() ? label->getString() : std::string("<hidden>");
    }
    platform::test::TempDir temp;
    std::shared_ptr<Pet> aster;
};

TEST_F(SelectEquipViewTest, CandidatesAreOrderedByMarkWornQualityEnhanceAndRefine) {
    // Aster's fates name equipment 30001 (the Bronze Blade).
    equip(30001, 1);                                   // marked, unworn
    equip(30011, 2, {{"enhance", 5}});                  // unworn, quality 2
    equip(30011, 3, {{"enhance", 2}, {"refine", 3}});   // the same, less enhanced
    equip(30011, 4, {{"enhance", 2}, {"refine", 1}});   // the same, less refined
    equip(30021, 5, {{"owner", 1}});                    // worn by Aster
    equip(30021, 6);                                    // unworn, quality 3: the higher value first
    equip(30002, 7);                                    // another type
    auto current = equip(30011, 8, {{"owner", 1}});     // worn in this slot: never listed
    auto view = open<SelectEquipView>();
    view->setData(1, current, aster);
    // Unmarked comes before marked, so piece 1 is last although it is free. Among the unmarked,
    // free comes before worn, so 5 follows even the free pieces of lower quality. Among the free,
    // 6 leads with quality 3; then enhance and refine rise: 4 (2, 1), 3 (2, 3), 2 (5). Pieces 7
    // and 8 are left out.
    EXPECT_EQ(ids(view->list()), (std::vector<int64_t>{6, 4, 3, 2, 5, 1}));
    EXPECT_EQ(g_equipManager->getEquipBySvrID(1)->getPreActive(), 1);
    EXPECT_EQ(g_equipManager->getEquipBySvrID(2)->getPreActive(), 0);
}

TEST_F(SelectEquipViewTest, WornRowsAreGreyedAndTheSwitchIsKeptPerRole) {
    equip(30021, 5, {{"owner", 1}});
    equip(30021, 6);
    equip(30021, 9, {{"owner", 999}});  // a wearer that is neither team nor standby
    {
        auto view = open<SelectEquipView>();
        view->setData(1, nullptr, aster);
        EXPECT_FALSE(view->isHideEquip()) << "nothing stored: everything listed";
        EXPECT_FALSE(view->hideImage()->isVisible());
        // Piece 9 sorts as worn although its owner 999 is no known pet: an owner ID is enough to
        // put it behind the free piece 6.
        ASSERT_EQ(ids(view->list()), (std::vector<int64_t>{6, 5, 9}));
        SelectEquipCell* worn = cellOf(*view->listView(), 1);
        auto button = std::dynamic_pointer_cast<platform::ui::Button>(worn->getUI("btn_right"));
        EXPECT_FALSE(button->isTouchEnabled());
        auto wearer = std::dynamic_pointer_cast<platform::ui::Text>(worn->getUI("wearer"));
        ASSERT_TRUE(wearer);
        EXPECT_EQ(wearer->getString(), g_clientDB->getTextByID(102026, aster->getBase()->value("name", "")));
        auto stranger = std::dynamic_pointer_cast<platform::ui::Text>(cellOf(*view->listView(), 2)->getUI("wearer"));
        EXPECT_EQ(stranger->getString(), "") << "an unknown wearer leaves the line empty";

        // The click filters the open list at once and also stores the switch, which the fresh view
        // below reads back.
        view->hideEquipBtnClick();
        EXPECT_TRUE(view->hideImage()->isVisible());
        EXPECT_EQ(ids(view->list()), (std::vector<int64_t>{6, 9})) << "only pieces worn by team or standby pets go";
        view->removeFromParent();
    }
    EXPECT_TRUE(open<SelectEquipView>()->isHideEquip()) << "stored for this role";
    // Role 78 has stored nothing, so it falls back to the default of listing everything, even
    // though role 77 has just hidden worn pieces.
    g_selfModel->getRoleVo()["roleID"] = 78;
    EXPECT_FALSE(open<SelectEquipView>()->isHideEquip()) << "another role keeps its own switch";
}

TEST_F(SelectEquipViewTest, ARowShowsItsEffectRefineFateMarkAndStars) {
    struct Case {
        int64_t type;
        Json state;
        // An empty string means something different per field: an empty value is not checked at
        // all, while an empty refine or fate expects the text built from the table, with refine
        // level 3 and one fate. A new case with other counts needs those checks extended.
        std::string value, refine, fate;
        size_t stars;
    };
    const Case cases[] = {
        {30021, {{"enhance", 1}}, "+2.5%", "<hidden>", "<hidden>", 0},  // a percent effect
        {30001, {{"enhance", 2}, {"refine", 3}}, "+44", "", "", 0},
        {30011, {{"star", {{"level", 5}}}}, "", "<hidden>", "<hidden>", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto piece = equip(c.type, 100 + static_cast<int64_t>(c.stars), c.state);
        g_equipManager->getSelectEquipListByType(1, nullptr, aster.get());  // marks the pieces Aster's fates name
        auto view = open<SelectEquipView>();
        // The ready list holds just this piece, so row 0 is the case's piece whatever earlier
        // cases left in the manager.
        view->setData(1, nullptr, aster, std::vector<std::shared_ptr<Equip>>{piece});
        SelectEquipCell* cell = cellOf(*view->listView(), 0);
        ASSERT_TRUE(cell);
        if (!c.value.empty()) EXPECT_EQ(textOf(*cell, "propertyValue"), c.value);
        EXPECT_EQ(textOf(*cell, "propertyLabel2"), "") << "no second effect on equipment";
        if (c.refine != "") EXPECT_EQ(textOf(*cell, "jinglianValue"), c.refine);
        else EXPECT_EQ(textOf(*cell, "jinglianValue"), g_clientDB->getTextByID(101142, 3));
        if (c.fate != "") EXPECT_EQ(textOf(*cell, "activeExplainLabel"), c.fate);
        else EXPECT_EQ(textOf(*cell, "activeExplainLabel"), text(102025) + "1");
        size_t stars = 0;
        // Stars are children of the icon button and are told from its other children by their tag,
        // so they are counted by tag and not by the number of children.
        for (const auto& child : cell->getUI("Button_iconBg")->getChildren())
            if (child->getTag() == SelectEquipCell::kStarTag) ++stars;
        EXPECT_EQ(stars, c.stars);
        view->removeFromParent();
    }
}

TEST_F(SelectEquipViewTest, ARelicShowsItsSecondEffectUnlessItsValueIsZero) {
    auto lively = holy(60001, 1);
    auto quiet = holy(60021, 2);
    auto view = open<SelectHolyView>();
    EXPECT_FALSE(view->hideButton()) << "the relic picker has no switch";
    view->setData(1, nullptr, aster, std::vector<std::shared_ptr<Holy>>{lively, quiet});
    EXPECT_EQ(textOf(*cellOf(*view->listView(), 0), "propertyValue2"), "+1.0%");
    // The empty string proves that the label is still visible and only its text is cleared; a
    // hidden label would read "<hidden>".
    EXPECT_EQ(textOf(*cellOf(*view->listView(), 1), "propertyLabel2"), "");
    EXPECT_EQ(textOf(*cellOf(*view->listView(), 1), "propertyValue2"), "");
    size_t stars = 0;
    for (const auto& child : cellOf(*view->listView(), 0)->getUI("Button_iconBg")->getChildren())
        if (child->getTag() == SelectEquipCell::kStarTag) ++stars;
    EXPECT_EQ(stars, 0u);
}

TEST_F(SelectEquipViewTest, TheChoiceGoesOutOncePerGuardAndNeverForAWornPiece) {
    std::vector<Json> events;
    // Both listeners fill one vector, so its size counts equipment and relic choices together and
    // a stray event of either kind breaks the counts below.
    auto a = g_gameContext->addEvt(TEAM_MSG::EQUIPEQUIP, [&](Json& e) { events.push_back(e); });
    auto b = g_gameContext->addEvt(TEAM_MSG::EQUIPHOLY, [&](Json& e) { events.push_back(e); });
    auto free = equip(30021, 6);
    auto worn = equip(30021, 5, {{"owner", 1}});
    auto view = open<SelectEquipView>();
    view->setData(1, nullptr, aster, std::vector<std::shared_ptr<Equip>>{free, worn});
    SelectEquipCell* first = cellOf(*view->listView(), 0);
    first->btnClick();
    first->btnClick();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], Context::upper("equipequip"));
    EXPECT_EQ(events[0]["param"], (Json{{"data", 6}}));
    // Moves past the touch guard. Without this wait the guard alone could swallow the next click,
    // and the check on the worn piece would prove nothing.
    harness().advance(0.25);
    cellOf(*view->listView(), 1)->btnClick();
    EXPECT_EQ(events.size(), 1u) << "a worn piece is not chosen";

    // The same wait again, so that a guard started by the click on the worn row cannot hold back
    // the relic's choice.
    harness().advance(0.25);
    auto relics = open<SelectHolyView>();
    relics->setData(1, nullptr, aster, std::vector<std::shared_ptr<Holy>>{holy(60001, 3)});
    cellOf(*relics->listView(), 0)->btnClick();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1]["name"], Context::upper("equipHoly"));
    EXPECT_EQ(events[1]["param"], (Json{{"data", 3}}));
}

}  // namespace
