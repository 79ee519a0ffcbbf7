// The battle pet picker: the kind filter, the idle switch kept per role, the order, a
// deployed battle pet marked and not selectable, rows refilled in place, and a choice
// that closes the picker before it reaches the opener.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/layer/LayerFixture.h"
#include "app/utility/Local.h"
#include "app/views/team/SelectBattlePetCell.h"
#include "app/views/team/SelectBattlePetView.h"
#include "data/BattlePet.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

// Fills the battle pet manager with small records, opens the picker and compares the ids it lists,
// in order. The idle switch lives in g_localShare under a key ending in the role id, so role,
// stored value and records must be in place before a picker is opened. Row tests go from the list
// view through a holder to its cell, then press the real button or read its widgets.
class SelectBattlePetViewTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // The writable path moves to the test's own folder before g_localShare is created, so
        // stored switches stay within one test.
        platform::FileUtils::getInstance().setWritablePath(temp.path());
        _singletons->create({&g_localShare});
        g_selfModel->getRoleVo()["roleID"] = 77;
    }
    // The given state is laid over the new record's own data, so keys it leaves out keep their
    // initial values. The id is written last and wins over a "battle_pet_id" in the state.
    std::shared_ptr<BattlePet> add(int64_t kind, int64_t id, const Json& state = Json::object()) {
        auto battlePet = g_battlePetManager->createBattlePet(kind);
        Json data = battlePet->getData();
        for (const auto& [key, value] : state.items()) data[key] = value;
        data["battle_pet_id"] = id;
        battlePet->setData(data);
        g_battlePetManager->addBattlePet(battlePet);
        return battlePet;
    }
    std::shared_ptr<SelectBattlePetView> open(bool notDep = false, std::shared_ptr<BattlePet> worn = nullptr) {
        auto view = std::make_shared<SelectBattlePetView>(notDep, std::move(worn));
        _scene->addChild(view, SelectBattlePetView::kZOrder);
        return view;
    }
    static std::vector<int64_t> ids(const std::vector<std::shared_ptr<BattlePet>>& list) {
        std::vector<int64_t> out;
        for (const auto& b : list) out.push_back(b->getID());
        return out;
    }
    // Gives null when the index has no holder or the holder is still empty, so callers assert
    // before using the cell.
    static SelectBattlePetCell* cellOf(const SourceListView& list, int index) {
        auto holder = list.rowAt(index);
        if (!holder || holder->getChildren().empty()) return nullptr;
        return SelectBattlePetCell::of(holder->getChildren().front().get());
    }
    platform::test::TempDir temp;
};

TEST_F(SelectBattlePetViewTest, TheFilterTheSwitchAndTheOrder) {
    add(110001, 1, {{"power", 500}});
    add(110002, 2, {{"power", 900}});
    add(110005, 3, {{"power", 900}});
    // Record 4 is deployed and has the highest power, record 5 is a mascot with the lowest, so
    // when listed they stand first and last.
    auto fighting = add(110001, 4, {{"power", 2000}, {"formation", 100}});
    auto mascot = add(110005, 5, {{"power", 100}, {"ally", 42}});
    struct Case {
        bool notDep, showAll;
        std::shared_ptr<BattlePet> worn;
        std::vector<int64_t> listed;
    };
    // With notDep set, record 3 drops out because mascot 5 shares its kind 110005, and returns
    // when that mascot is passed as worn. Record 1 shares kind 110001 with the fighting record 4
    // yet stays listed, so a fighting record does not rule out its kind here.
    const Case cases[] = {
        {false, false, nullptr, {2, 3, 1}},         // idle only; equal power by ascending row id
        {false, true, nullptr, {4, 2, 3, 1, 5}},    // all
        {true, false, nullptr, {2, 1}},             // 110005 is worn as a mascot by another record
        {true, false, mascot, {2, 3, 1}},           // refilling that mascot's slot offers its kind
        {true, true, nullptr, {4, 2, 1, 5}},        // the mascot itself stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.notDep << c.showAll << (c.worn != nullptr));
        // Despite the key's name, true means deployed ones are listed too. It is stored before
        // open(), which builds the list from it.
        g_localShare->update("hideBattlePetType77", c.showAll);
        auto view = open(c.notDep, c.worn);
        EXPECT_EQ(ids(view->listData()), c.listed);
        EXPECT_EQ(view->getHideImg()->isVisible(), !c.showAll) << "the tick shows while deployed ones are hidden";
        view->removeFromParent();
    }
    (void)fighting;
}

TEST_F(SelectBattlePetViewTest, TheSwitchIsStoredPerRoleAndDeployedRowsCannotBeChosen) {
    add(110001, 1, {{"power", 500}});
    add(110002, 4, {{"power", 1234567}, {"formation", 100}});
    auto view = open();
    EXPECT_EQ(ids(view->listData()), (std::vector<int64_t>{1})) << "nothing stored: only idle ones";
    view->hideBtnClick();
    EXPECT_EQ(ids(view->listData()), (std::vector<int64_t>{4, 1}));
    EXPECT_FALSE(view->getHideImg()->isVisible());
    EXPECT_EQ(g_localShare->get("hideBattlePetType77"), Json(true));

    // The list is now {4, 1}, so row 0 is the deployed record and row 1 the idle one.
    SelectBattlePetCell* deployed = cellOf(*view->listView(), 0);
    ASSERT_TRUE(deployed);
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Button>(deployed->getUI("btnArrow"))->isEnabled());
    EXPECT_TRUE(deployed->getUI("imgState")->isVisible());
    // The label shows 1234567 cut to 123, its whole ten-thousands, inside the table text.
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(deployed->getUI("lbl4"))->getString(),
              g_clientDB->getTextByID(200088, 123));
    SelectBattlePetCell* idle = cellOf(*view->listView(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::ui::Button>(idle->getUI("btnArrow"))->isEnabled());
    EXPECT_FALSE(idle->getUI("imgState")->isVisible());

    // The key now ends in 78, where nothing is stored, so a new picker falls back to idle ones.
    g_selfModel->getRoleVo()["roleID"] = 78;
    EXPECT_EQ(ids(open()->listData()), (std::vector<int64_t>{1})) << "another role keeps its own switch";
}

TEST_F(SelectBattlePetViewTest, AChoiceClosesThePickerFirstAndAReusedRowIsRefilledInPlace) {
    // Power falls from 1000 to 981 as ids rise from 100 to 119, so the row index equals i and row
    // 19 holds id 119.
    for (int i = 0; i < 20; ++i) add(110001 + (i % 2), 100 + i, {{"power", 1000 - i}});
    auto view = open(true);
    std::vector<int64_t> chosen;
    // Starts as true, so the last check also fails if the callback never runs.
    bool openAtCallback = true;
    view->setSelectedCallback([&](const std::shared_ptr<BattlePet>& b) {
        chosen.push_back(b->getID());
        openAtCallback = view->getParent() != nullptr;
    });
    SourceListView& list = *view->listView();
    SelectBattlePetCell* first = cellOf(list, 0);
    ASSERT_TRUE(first);
    list.jumpToBottom();
    SelectBattlePetCell* last = cellOf(list, 19);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getData()->getID(), 119);
    // Holders are bounded by what fits, plus two: a list 500 high with rows of 100 could make at
    // most 7, far fewer than 20 records, so the bottom rows must reuse some.
    EXPECT_LE(list.holdersMade(), static_cast<int>(list.getContentSize().height / list.getRowHeight()) + 2);

    auto arrow = last->getUI("btnArrow");
    harness().tap(*arrow);
    EXPECT_EQ(chosen, (std::vector<int64_t>{119})) << "the reused row's button reaches its new battle pet";
    EXPECT_FALSE(openAtCallback);
}

}  // namespace
