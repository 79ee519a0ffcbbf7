// The rename dialog and the avatar picker against the local world: what is refused before
// any request, the random name and its draws, the encoded name sent and the role record
// it brings back, the faces listed, locked and chosen, and the events the header and the
// information panel hear.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/tips/SysSetting/ChangeHead.h"
#include "app/tips/SysSetting/FaceCell.h"
#include "app/tips/SysSetting/Rename.h"
#include "app/utility/lazy.h"
#include "data/Pet.h"
#include "engine/ConfigTable.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Random.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"
#include "support/ScreenGeometry.h"
#include "support/ScreenshotCheck.h"

namespace {

using Json = platform::Json;

// The dialogs talk to a local server through world: a test acts on a dialog, pumps the world until
// the request and reply have passed, and then reads the result from g_selfModel, from the dialog's
// parent and from the events in heard. A dialog still having its parent means that it is open.
// Tables replaced by a test must be set before the dialog that reads them is opened.
class RoleEditDialogsTest : public ServerLinkFixture {
protected:
    RoleEditDialogsTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_uiHelper, &g_petManager});
        c_Base::install();
        // The tests measure against this role: "Wanderer" is the name that counts as unchanged,
        // and the 200 diamonds are what a rename is paid from.
        g_selfModel->setRoleData({{"roleID", 10001}, {"roleName", "Wanderer"}, {"level", 5}, {"diamond", 200}});
        for (const char* name : {MODIFY_MSG::NAME, MODIFY_MSG::FACE})
            listeners.push_back(g_gameContext->addEvt(name, [this, name](Json&) { heard.push_back(name); }));
    }
    ~RoleEditDialogsTest() override {
        // The random source is shared by the whole process. Left in place, the one set by draws()
        // would feed zeros to later tests once its list had run out.
        platform::Random::current().setSource(nullptr);
        ModelBinding::uninstall();
    }

    std::shared_ptr<Rename> openRename() {
        auto dialog = std::dynamic_pointer_cast<Rename>(g_tipManager->showRename());
        // The wait also gives the dialog time to put its first random name into the input.
        world.pumpFor(0.3);
        return dialog;
    }
    std::shared_ptr<ChangeHead> openPicker() {
        auto picker = std::dynamic_pointer_cast<ChangeHead>(g_tipManager->showChangeHead());
        world.pumpFor(0.3);
        return picker;
    }
    // The draws in order; each real picks within its range.
    static void draws(std::vector<double> reals) {
        // The list is held by a shared pointer so that copies of the function use up the same
        // draws instead of each starting over. Once it is empty, further draws give 0, which picks
        // the first row.
        auto left = std::make_shared<std::vector<double>>(std::move(reals));
        platform::Random::current().setSource([left] {
            const double r = left->empty() ? 0 : left->front();
            if (!left->empty()) left->erase(left->begin());
            return r;
        });
    }
    // Replaces the whole table. Row 0 holds no name parts but the count for each column, the range
    // from which a draw picks; the parts start at row 1.
    static void nameTable(const std::vector<Json>& rows) {
        ConfigTable table = ConfigTable::keyed("id");
        for (const auto& row : rows) table.put(ConfigKey(row.at("id").get<int64_t>()), row);
        g_clientDB->setTable("rollName", std::move(table));
    }

    std::vector<platform::Registration> listeners;
    std::vector<std::string> heard;
};

TEST_F(RoleEditDialogsTest, TheRandomNameDrawsNameMiddleAndSurnameInThatOrderWithinTheRows) {
    // The counts say 3 for each column although row 3 has just a surname, so a draw can land on a
    // part that is absent.
    nameTable({{{"id", 0}, {"name", 3}, {"midname", 3}, {"surname", 3}},
               {{"id", 1}, {"surname", "Brave"}, {"midname", "o"}, {"name", "Ranger"}},
               {{"id", 2}, {"surname", "Swift"}, {"midname", "li"}, {"name", "Tamer"}},
               {{"id", 3}, {"surname", "Bold"}}});
    struct Case {
        // A draw r out of n rows picks the whole part of r * n, plus 1. With n = 3, 0.0 gives row
        // 1, 0.5 gives 1.5 and so row 2, and 0.9 gives 2.7 and so row 3. The draws run name,
        // midname, surname, while the result is written surname, midname, name.
        std::vector<double> reals;  // i (name), j (midname), k (surname)
        std::string name;
    };
    const Case cases[] = {
        {{0.0, 0.5, 0.9}, "BoldliRanger"},   // k = 3, j = 2, i = 1
        {{0.9, 0.0, 0.0}, "Braveo"},         // i = 3: no name in row 3
        {{0.5, 0.9, 0.5}, "SwiftTamer"},
    };
    for (const auto& c : cases) {
        // Each case installs its own list, so nothing is left over from the case before.
        draws(c.reals);
        EXPECT_EQ(Rename::randomName(), c.name);
    }
    // Counts above the rows present are cut to them: never a row past the table.
    nameTable({{{"id", 0}, {"name", 40}, {"midname", 40}, {"surname", 40}},
               {{"id", 1}, {"surname", "Brave"}, {"midname", "o"}, {"name", "Ranger"}},
               {{"id", 2}, {"surname", "Swift"}, {"midname", "li"}, {"name", "Tamer"}}});
    // With a count of 40, 0.99 would pick row 40. Cut to the 2 rows present, it gives 1.98 and so
    // row 2 for the three parts.
    draws({0.99, 0.99, 0.99});
    EXPECT_EQ(Rename::randomName(), "SwiftliTamer");
}

TEST_F(RoleEditDialogsTest, AnEmptyOrUnchangedNameIsRefusedBeforeAnyRequest) {
    auto dialog = openRename();
    ASSERT_TRUE(dialog && dialog->input());
    EXPECT_FALSE(dialog->updateRoleName().empty());  // filled with a random name once open
    EXPECT_EQ(dialog->input()->getMaxLength(), Rename::kMaxLength);
    // The empty name and the role's present name are refused with different texts, so the second
    // round cannot pass on a message left over from the first.
    for (auto [typed, textID] : {std::pair<const char*, int>{"", 100004}, {"Wanderer", 100005}}) {
        SCOPED_TRACE(typed);
        dialog->input()->setText(typed);
        dialog->onOK();
        world.pumpFor(0.5);
        EXPECT_TRUE(showsText(text(textID)));
    }
    // Counted after both attempts, so neither of them reached the server.
    EXPECT_EQ(received("modifyRoleName"), 0u);
    EXPECT_TRUE(dialog->getParent());
}

TEST_F(RoleEditDialogsTest, ARenameSendsTheNameEncodedAndTheRecordBringsItBackWithTheCostTaken) {
    auto dialog = openRename();
    // The letter outside ASCII and the space make this a real test of the encoding; a plain name
    // could pass without it.
    dialog->input()->setText("Zoë Ray");
    dialog->onOK();
    // The reply arrives while the world is pumped. The event is the sign that the record has been
    // taken in, so the checks of name and diamonds wait for it.
    ASSERT_TRUE(world.pumpUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{MODIFY_MSG::NAME});
    EXPECT_EQ(g_selfModel->getRoleVo().value("roleName", ""), "Zoë Ray");
    EXPECT_EQ(g_selfModel->getDiamond(), 100);  // 200 less the sample's cost
    EXPECT_FALSE(dialog->getParent());
    bool sentEncoded = false;
    // The parameters are kept as JSON text and have to be parsed to reach the name. The comparison
    // is with the encoded form, while the role record above holds the readable one.
    for (const auto& request : world.server().requests())
        if (request.act == "modifyRoleName")
            sentEncoded = Json::parse(request.paramsText).value("name", "") == lazy::encodeURI("Zoë Ray");
    EXPECT_TRUE(sentEncoded);
}

TEST_F(RoleEditDialogsTest, ARefusedRenameKeepsTheDialogAndTheName) {
    // The handler is registered under the name with its "Player." prefix, whereas the recorded
    // requests carry the bare "modifyRoleName".
    world.server().onAct("Player.modifyRoleName", [](const Json&, const devserver::Request&) {
        return Reply::error("role_name_exist");
    });
    auto dialog = openRename();
    dialog->input()->setText("Taken");
    dialog->onOK();
    ASSERT_TRUE(world.pumpUntil([&] { return received("modifyRoleName") == 1; }));
    // The wait above ends when the server has the request. This further time lets the refusal
    // travel back, so that a dialog closed by mistake would show.
    world.pumpFor(0.5);
    EXPECT_TRUE(dialog->getParent());
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(g_selfModel->getRoleVo().value("roleName", ""), "Wanderer");
}

// The pet table of a fixture: ids 10001 to `last`, without `missing`.
void petTable(int64_t last, int64_t missing) {
    // This table's key column is "ID" in capitals, unlike the "id" of the name table.
    ConfigTable table = ConfigTable::keyed("ID");
    for (int64_t id = 10001; id <= last; ++id)
        if (id != missing) table.put(ConfigKey(id), Json{{"ID", id}, {"code1", "pet" + std::to_string(id)}});
    g_clientDB->setTable("pet", std::move(table));
}

TEST_F(RoleEditDialogsTest, ThePickerListsFreeFacesThenPetFacesFourToARow) {
    petTable(10124, 10050);  // 123 pets from 10001 to 10123 but one, and one past the range
    auto picker = openPicker();
    ASSERT_TRUE(picker && picker->list());
    const size_t free = ChangeHead::freeFaces().size();
    EXPECT_EQ(free, 8u);  // the sample's locked row stays out
    const auto pets = ChangeHead::petFaces();
    // The table holds 124 ids less the missing one, which is 123. Row 10124 is not listed, which
    // leaves 122, with 10123 as the last.
    EXPECT_EQ(pets.size(), 122u);
    EXPECT_EQ(pets.back().value("ID", 0), 10123);
    const auto& items = picker->list()->getItems();
    // header, 2 rows of free faces, header, 31 rows of pet faces (the last of two).
    ASSERT_EQ(items.size(), 1u + 2 + 1 + 31);
    // Item 0 is a header, so item 1 is the first row of faces. Its width of 492 is four cells of
    // 123.
    EXPECT_EQ(items[1]->getContentSize(), platform::Size(492, 125));
    // 122 faces fill 30 rows of four and leave 2.
    EXPECT_EQ(items.back()->getChildrenCount(), 2u);
    // Item 4 is the first row of pet faces, after a header, two rows and another header. The cells
    // are placed by their centres: 61.5 for the first and 430.5 for the fourth.
    EXPECT_EQ(items[4]->getChildren()[0]->getPosition().x, 123 * 0.5f);
    EXPECT_EQ(items[4]->getChildren()[3]->getPosition().x, 123 * 3.5f);

    petTable(10123, 0);
    // A new picker is opened because the table has changed since the first was built.
    auto full = openPicker();
    EXPECT_EQ(full->list()->getItems().back()->getChildrenCount(), 3u);  // 123 faces: 31 rows, the last of three
}

TEST_F(RoleEditDialogsTest, APetFaceIsLockedUntilThePetIsOwned) {
    // The pet is made from type 10005 but given ID 1, so the face has to be matched by the pet's
    // type and not by its own ID.
    auto owned = g_petManager->createPetByTypeID(10005);
    owned->setID(1);
    g_petManager->addPet(owned);
    const Json petRow = *g_clientDB->getBaseVoById("pet", 10005);
    // The row itself says nothing about being unlocked, so the result below can come only from the
    // pet that is owned.
    ASSERT_FALSE(petRow.contains("unlock"));
    auto open = FaceCell::create(petRow, {});
    EXPECT_TRUE(open->unlocked());
    EXPECT_FALSE(open->lock());
    auto locked = FaceCell::create(*g_clientDB->getBaseVoById("pet", 10006), {});
    EXPECT_FALSE(locked->unlocked());
    ASSERT_TRUE(locked->lock());
    EXPECT_EQ(locked->button()->getProgram(), platform::Program::Grey);
    EXPECT_EQ(FaceCell::create(Json(), {})->getChildrenCount(), 0u);  // no row: an empty node
}

TEST_F(RoleEditDialogsTest, ALockedFaceExplainsItselfAndAnUnlockedOneIsSetThroughTheWorld) {
    auto picker = openPicker();
    // The handler is called directly, with the cell's lock state as its second argument, so no
    // cell has to be scrolled into view.
    picker->onFaceClick(*g_clientDB->getBaseVoById("pet", 10006), false);
    world.pumpFor(0.3);
    EXPECT_TRUE(showsText(text(101043)));
    EXPECT_EQ(received("modifyRoleFace"), 0u);

    picker->onFaceClick(ChangeHead::freeFaces()[2], true);
    // Waits for the event and not just the request, because the new face ID and the closed picker
    // depend on the reply.
    ASSERT_TRUE(world.pumpUntil([&] { return !heard.empty(); }));
    // Comparing the whole list also shows that the event came once and that no name event came
    // with it.
    EXPECT_EQ(heard, std::vector<std::string>{MODIFY_MSG::FACE});
    EXPECT_EQ(g_selfModel->getFaceID(), 3);
    EXPECT_FALSE(picker->getParent());
}

TEST_F(RoleEditDialogsTest, ATouchThatMovedIsAScrollNotAClick) {
    int clicks = 0;
    auto cell = FaceCell::create(ChangeHead::freeFaces()[0], [&](const Json&, bool) { ++clicks; });
    cell->setPosition({200, 300});
    platform::Director::getInstance().getRunningScene()->addChild(cell, 50);
    world.pump();
    // The harness taps in world coordinates, so the cell's own centre has to be converted.
    const auto centre = cell->convertToWorldSpace({cell->getContentSize().width / 2, cell->getContentSize().height / 2});
    ASSERT_TRUE(world.harness().tap(centre)) << centre.x << "," << centre.y;
    EXPECT_EQ(clicks, 1);
    // The three touches differ in how far they move: none, 5 and 40 units. The count goes from 1
    // to 2 and then stays, so the limit between click and scroll lies somewhere from 5 to 40.
    world.harness().drag(centre, centre + platform::Vec2(0, 5), 3);
    EXPECT_EQ(clicks, 2);  // a small slip is still a click
    world.harness().drag(centre, centre + platform::Vec2(0, 40), 3);
    EXPECT_EQ(clicks, 2);
}

// The picker's list, scrolled from its top to its end: every header and row lies within
// the list's width, no item covers the next, a header's picture and title stay in their
// place, and the last row shows whole inside the panel once the list is at its end.
TEST_F(RoleEditDialogsTest, ThePickersHeadersAndRowsStandApartAndTheLastRowShowsWhole) {
    using platform::test::ScreenGeometry;
    platform::test::ScreenshotCheck shots;
    auto picker = openPicker();
    ASSERT_TRUE(picker && picker->list());
    auto& list = *picker->list();
    const auto& items = list.getItems();
    ASSERT_GT(items.size(), 4u);
    // The list's own rectangle, measured once. Scrolling moves the items and not the list, so it
    // still serves after the jump to the end.
    const platform::Rect frame = ScreenGeometry::worldRect(list);
    for (size_t i = 0; i < items.size(); ++i) {
        const platform::Rect item = ScreenGeometry::worldRect(*items[i]);
        // The half unit allows for rounding in the converted coordinates.
        EXPECT_LE(item.size.width, frame.size.width + 0.5f) << i;
        // Goes down through the whole tree under an item. It is a std::function because a lambda
        // held in auto could not name itself in its own body.
        std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& node) {
            const platform::Rect part = ScreenGeometry::worldRect(*node);
            EXPECT_TRUE(ScreenGeometry::inside(part, item))
                << "item " << i << " " << node->kind() << " " << ScreenGeometry::describe(part) << " out of "
                << ScreenGeometry::describe(item);
            // A label's text is measured apart from its node, so text that runs out of the item is
            // caught even where the node's rectangle fits.
            if (auto label = std::dynamic_pointer_cast<platform::Label>(node))
                EXPECT_TRUE(ScreenGeometry::inside(ScreenGeometry::textRect(*label), item)) << label->getString();
            for (const auto& child : node->getChildren()) walk(child);
        };
        for (const auto& child : items[i]->getChildren()) walk(child);
        // Compares neighbours only; the last item has no next one.
        if (i + 1 < items.size())
            EXPECT_FALSE(ScreenGeometry::overlaps(item, ScreenGeometry::worldRect(*items[i + 1]))) << i;
    }
    shots.take();
    // The step lets the new position take effect before the last row is measured. The rectangles
    // taken in the loop belong to the top position and no longer hold.
    list.jumpToBottom();
    world.harness().step();
    const platform::Rect last = ScreenGeometry::worldRect(*items.back());
    EXPECT_TRUE(ScreenGeometry::inside(last, frame))
        << "the last row " << ScreenGeometry::describe(last) << " in the list " << ScreenGeometry::describe(frame);
    auto panel = picker->findByName("panelBg");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(ScreenGeometry::inside(frame, ScreenGeometry::worldRect(*panel)));
    shots.take();
}

}  // namespace
