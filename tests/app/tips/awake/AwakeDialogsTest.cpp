// The awake item dialogs and widgets against the sample world (gold 5000; awake items
// 80001 x5, 80003 x2, 80005 x6, 80006 x3): the slot widget's states, the information
// dialog's buttons by style, the mark check box through the world, the compose tree and a
// compose, and the decompose count. Taps go through the real touch dispatch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_AwakeItem.h"
#include "app/common/c_AwakeMark.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/network/ServerLinkFixture.h"
#include "app/tips/awake/AwakeItemCompose.h"
#include "app/tips/awake/AwakeItemDecompose.h"
#include "app/tips/awake/AwakeItemInfoTips.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// The constructor logs in to the sample world, so a test body starts with the role's data already
// received. The helpers find dialogs on the tips layer and widgets by name, and the tap helpers
// also let time pass, so that successive taps don't run into the dialogs' guards.
class AwakeDialogsTest : public ServerLinkFixture {
protected:
    AwakeDialogsTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_levelManager,
                           &g_guildManager, &g_audioManager, &g_awakeItemManager, &g_mechaManager, &g_titleManager,
                           &g_obtainManager});
        c_Base::install();
        // Sent last, so the reply finds the tables, the model binding and the managers in place.
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        // EXPECT because gtest's fatal assertions can't be used in a constructor. A failed login
        // is reported, but the test body still runs.
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    // Pairs with the install in the constructor. gtest builds a new fixture for each test, so the
    // binding is installed and removed once per test.
    ~AwakeDialogsTest() override { ModelBinding::uninstall(); }

    platform::test::Harness& harness() { return world.harness(); }
    // Returns the first child of the wanted class, or null. With two such dialogs open it finds
    // the one earlier in the child list, so tests remove a dialog before looking for the next of
    // its class.
    template <class T>
    std::shared_ptr<T> tip() const {
        for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
            if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
        return nullptr;
    }
    static std::shared_ptr<AwakeItem> item(int64_t id) { return g_awakeItemManager->getItem(id); }
    // A widget counts as shown when it and its ancestors below the root are visible: a visible
    // button inside a hidden panel is not shown. A missing root or name gives false as well.
    static bool shown(const std::shared_ptr<platform::Node>& root, const char* name) {
        auto node = root ? root->findByName(name) : nullptr;
        if (!node) return false;
        // Stops before the root, whose own visibility is not looked at.
        for (platform::Node* n = node.get(); n && n != root.get(); n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }
    static std::string textOf(const std::shared_ptr<platform::Node>& root, const char* name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(root ? root->findByName(name) : nullptr);
        // The marker keeps a missing label apart from an empty one, which matters where a test
        // expects an empty text.
        return label ? label->getString() : "<none>";
    }
    // Taps the plate of an icon, then lets the tree's 0.5 s guard pass.
    void tapIcon(const std::shared_ptr<platform::Node>& iconNode) {
        ASSERT_TRUE(iconNode);
        // The touch goes to the plate and not to the icon node itself.
        auto plate = iconNode->findByName("bg");
        ASSERT_TRUE(plate);
        EXPECT_TRUE(harness().tap(*plate));
        harness().advance(0.6);
    }
    void tapNamed(const std::shared_ptr<platform::Node>& root, const char* name) {
        auto node = root ? root->findByName(name) : nullptr;
        // A fatal failure inside a helper leaves just the helper; the calling test carries on.
        ASSERT_TRUE(node) << name;
        EXPECT_TRUE(harness().tap(*node)) << name;
        harness().advance(0.3);
    }
    std::shared_ptr<platform::Node> onStage(const std::string& layout) {
        auto node = c_Base::createNode_ccs(layout);
        platform::Director::getInstance().getRunningScene()->addChild(node);
        // Nodes staged this way share one spot, so a later one has to be removed before a tap can
        // be meant for the one beneath it.
        node->setPosition({320, 480});
        return node;
    }
    std::string countLabel(const std::shared_ptr<platform::Node>& iconNode) const {
        // Looks at direct children, so a label of that name deeper in the icon is not taken by
        // mistake.
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(iconNode ? iconNode->getChildByName("countLabel") : nullptr);
        return label ? label->getString() : "<none>";
    }
};

TEST_F(AwakeDialogsTest, TheSlotWidgetDrawsItsStateAndOpensTheMatchingStyle) {
    struct Case {
        int state;
        bool green, yellow;
        int caption;  // 0: empty
        bool dark;
        int style;
    };
    // One row per slot state. Compose, for example, expects the yellow plus, caption 105009 and
    // the dark cover, and its tap opens the Default style.
    const std::vector<Case> cases = {
        {c_AwakeItem::Default, false, false, 0, false, AwakeItemInfoTips::OK},
        {c_AwakeItem::None, false, false, 105008, true, AwakeItemInfoTips::Default},
        {c_AwakeItem::Compose, false, true, 105009, true, AwakeItemInfoTips::Default},
        {c_AwakeItem::Avaliable, true, false, 105010, true, AwakeItemInfoTips::Equip},
    };
    for (const auto& c : cases) {
        auto node = onStage("c_AwakeItem");
        auto* slot = c_Base::viewOf<c_AwakeItem>(node.get());
        ASSERT_TRUE(slot);
        int equipped = 0;
        slot->updateView(80001, c.state);
        // Adds one only when the callback hands over item 80001, so a call with another item would
        // leave the count at 0 and fail the check below.
        slot->enableIconClick([&](const std::shared_ptr<AwakeItem>& worn) { equipped += worn->getID() == 80001; });
        EXPECT_EQ(shown(node, "imgPlusGreen"), c.green) << c.state;
        EXPECT_EQ(shown(node, "imgPlusYellow"), c.yellow) << c.state;
        EXPECT_EQ(textOf(node, "lblDesc"), c.caption ? text(c.caption) : "") << c.state;
        EXPECT_EQ(shown(node, "imgDrak"), c.dark) << c.state;

        // The slot keeps its icon under ProjectNode, and the plate that takes the tap is inside
        // it.
        tapIcon(node->findByName("ProjectNode"));
        auto info = tip<AwakeItemInfoTips>();
        ASSERT_TRUE(info) << c.state;
        harness().advance(0.5);  // the pop-in
        EXPECT_EQ(info->style(), c.style) << c.state;
        // Reached by the Avaliable row alone. It follows the callback from the slot through the
        // dialog's button and back to the owner.
        if (c.style == AwakeItemInfoTips::Equip) {
            tapNamed(info->contentNode(), "btnEquip");
            EXPECT_EQ(equipped, 1) << "the equip button calls the slot's owner back";
        }
        // Both go before the next case; otherwise tip() would find this old dialog first, and its
        // style would be compared with the wrong row.
        info->removeFromParent();
        node->removeFromParent();
        harness().advance(0.3);
    }
}

TEST_F(AwakeDialogsTest, TheInformationDialogShowsTheButtonsOfItsStyle) {
    struct Case {
        int64_t id;
        int style;
        std::vector<const char*> visible;
        std::vector<const char*> hidden;
    };
    // The first two rows share a style and differ in the item: 80007 is made from others and
    // offers btnCompose, while 80001 is raw and does not. The last two rows change the style for
    // the same item.
    const std::vector<Case> cases = {
        {80007, AwakeItemInfoTips::Default, {"btnGet", "btnCompose"}, {"btnOK", "btnEquip"}},
        {80001, AwakeItemInfoTips::Default, {"btnGet"}, {"btnOK", "btnEquip", "btnCompose"}},
        {80001, AwakeItemInfoTips::Equip, {"btnEquip"}, {"btnOK", "btnGet", "btnCompose"}},
        {80001, AwakeItemInfoTips::OK, {"btnOK"}, {"btnGet", "btnCompose", "btnEquip"}},
    };
    for (const auto& c : cases) {
        // The dialog is put on no layer and none of its buttons is pressed, so it needs no
        // callback and no wait for the pop-in.
        auto dialog = std::make_shared<AwakeItemInfoTips>(item(c.id), c.style, nullptr);
        auto root = dialog->contentNode();
        for (const char* name : c.visible) EXPECT_TRUE(shown(root, name)) << c.id << " " << c.style << " " << name;
        for (const char* name : c.hidden) EXPECT_FALSE(shown(root, name)) << c.id << " " << c.style << " " << name;
    }
    // A raw item's get button stands in the middle of the row.
    auto raw = std::make_shared<AwakeItemInfoTips>(item(80001), AwakeItemInfoTips::Default, nullptr);
    // btnOK is hidden in this style, but its position still marks the middle.
    EXPECT_EQ(raw->contentNode()->findByName("btnGet")->getPositionX(), raw->contentNode()->findByName("btnOK")->getPositionX());
    // Count, description and the bonuses of 80008 (three effect pairs).
    auto full = std::make_shared<AwakeItemInfoTips>(item(80005), AwakeItemInfoTips::Default, nullptr);
    // The frame keeps its own title beside the dialog's line of the same widget name.
    EXPECT_EQ(textOf(full->contentNode()->findByName("frame"), "lblTitle"), text(105003));
    // A search by direct child is needed here, since a deep search could return the frame's widget
    // of the same name.
    auto line = std::dynamic_pointer_cast<platform::ui::Text>(full->contentNode()->getChildByName("lblTitle"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getString(), text(199533));
    // The 6 is the owned count of 80005 in the sample world.
    EXPECT_EQ(textOf(full->contentNode(), "lblNum"), text(105013) + ": 6");
    EXPECT_EQ(textOf(full->contentNode(), "lblAttr1"), *g_clientDB->getEffectTypeStr(1) + " +5");
    EXPECT_EQ(textOf(full->contentNode(), "lblAttr2"), "") << "an empty effect leaves its line empty";
}

TEST_F(AwakeDialogsTest, TheMarkBoxIsHiddenForTheBestQualityAndMarksThroughTheWorld) {
    auto best = onStage("c_AwakeMark");
    c_Base::viewOf<c_AwakeMark>(best.get())->updateView(80010);
    EXPECT_FALSE(best->isVisible()) << "quality 1 cannot be marked";

    auto node = onStage("c_AwakeMark");
    auto* mark = c_Base::viewOf<c_AwakeMark>(node.get());
    mark->updateView(80002);
    EXPECT_TRUE(node->isVisible());
    EXPECT_FALSE(mark->isChecked());
    tapNamed(node, "btnCheck");
    // The box is ticked by way of the world, so the test pumps until the change arrives.
    ASSERT_TRUE(world.pumpUntil([&] { return mark->isChecked(); }));
    EXPECT_EQ(g_awakeItemManager->getMarkData(), Json::array({80002}));
    EXPECT_EQ(received("marks"), 1u);

    // At the limit a mark is refused here; the marked item can still be unmarked.
    g_awakeItemManager->setMarkData(Json::array({80002, 80004, 80007}));
    auto other = onStage("c_AwakeMark");
    auto* second = c_Base::viewOf<c_AwakeMark>(other.get());
    // 80008 is not among the three, so ticking it would be a fourth mark.
    second->updateView(80008);
    tapNamed(other, "btnCheck");
    EXPECT_TRUE(showsText(text(105029)));
    EXPECT_EQ(received("marks"), 1u) << "nothing is sent at the limit";
    // This box lies over the first one at the same position and would be in the way of the next
    // tap.
    other->removeFromParent();
    // Puts the client back in step with the world, so that the unmark request is for something
    // marked on both sides.
    g_awakeItemManager->setMarkData(Json::array({80002}));
    tapNamed(node, "btnCheck");
    ASSERT_TRUE(world.pumpUntil([&] { return !mark->isChecked(); }));
    EXPECT_TRUE(g_awakeItemManager->getMarkData().empty());
}

TEST_F(AwakeDialogsTest, TheComposeDialogWalksItsTree) {
    // 80009 <- 80008 (<- 80007 (<- 80005, 80006), 80001, 80006), 80002, 80003, 80004.
    ASSERT_TRUE(g_tipManager->showAwakeItemCompose(item(80009)));
    auto dialog = tip<AwakeItemCompose>();
    ASSERT_TRUE(dialog);
    harness().advance(0.5);  // the pop-in
    // Two lists carry the name lv. This search yields the path strip; the list of obtain ways is
    // fetched through content2 further down.
    auto strip = std::dynamic_pointer_cast<platform::ui::ListView>(dialog->contentNode()->findByName("lv"));
    ASSERT_TRUE(strip);
    // A missing row or part reads as not shown, so a check for false needs the item counts beside
    // it to mean something.
    auto rowShows = [&](size_t row, const char* part) {
        auto r = strip->getItem(static_cast<int>(row));
        auto n = r ? r->getChildByName(part) : nullptr;
        return n && n->isVisible();
    };
    EXPECT_EQ(strip->getItemCount(), 1u);
    EXPECT_TRUE(rowShows(0, "current"));
    EXPECT_FALSE(rowShows(0, "arrow"));
    EXPECT_EQ(dialog->materialCount(), 4u);
    auto content1 = dialog->contentNode()->findByName("content1");
    EXPECT_EQ(countLabel(content1->findByName("icon")), "") << "none owned of the opened item";
    // Material icons are indexed from 0 in the order of the tree above: 80008, 80002, 80003,
    // 80004. Index 2 is therefore 80003, with 2 owned and 2 needed.
    EXPECT_EQ(countLabel(dialog->materialIcon(2)->self()), "2/2") << "80003 owned exactly as needed";

    // Push a composable material: a second row, the first now with its arrow.
    tapIcon(dialog->materialIcon(0)->self());
    // data1 is the item shown in panel 1 and data2 the one in panel 2, so the checks below also
    // tell which panel a tap has filled.
    EXPECT_EQ(dialog->data1()->getID(), 80008);
    EXPECT_EQ(strip->getItemCount(), 2u);
    EXPECT_TRUE(rowShows(0, "arrow"));
    EXPECT_FALSE(rowShows(0, "current"));
    EXPECT_TRUE(rowShows(1, "current"));
    EXPECT_EQ(countLabel(content1->findByName("icon")), "0/1") << "80009 needs one 80008";
    tapIcon(dialog->materialIcon(0)->self());
    EXPECT_EQ(dialog->data1()->getID(), 80007);
    // A raw material goes to panel 2 with its obtain ways; back returns to its parent.
    tapIcon(dialog->materialIcon(0)->self());
    EXPECT_FALSE(dialog->showsPanel1());
    EXPECT_EQ(dialog->data2()->getID(), 80005);
    // The path is now 80009, 80008, 80007, 80005. A raw material gets a row like the others
    // although it is shown in the other panel.
    EXPECT_EQ(strip->getItemCount(), 4u);
    auto ways = std::dynamic_pointer_cast<platform::ui::ListView>(dialog->contentNode()->findByName("content2")->findByName("lv"));
    EXPECT_EQ(ways->getItemCount(), 2u);
    tapNamed(dialog->contentNode()->findByName("content2"), "btnBack");
    // With the 0.3 s spent in tapNamed this makes 0.8 s, enough for the guard to pass before the
    // next icon is tapped.
    harness().advance(0.5);
    EXPECT_TRUE(dialog->showsPanel1());
    EXPECT_EQ(dialog->data1()->getID(), 80007);
    EXPECT_EQ(strip->getItemCount(), 3u);
    // Going back removed the last row, so 80007 in row 2 is the current one again.
    EXPECT_TRUE(rowShows(2, "current"));

    // The first path icon drops the two below it; the last one's own icon only redraws.
    auto firstRow = strip->getItem(0);
    // The row's first child is its icon, which is what tapIcon searches for the plate.
    tapIcon(firstRow->getChildren().front());
    EXPECT_EQ(dialog->data1()->getID(), 80009);
    EXPECT_EQ(strip->getItemCount(), 1u);
    EXPECT_EQ(dialog->dataSource().size(), 1u);
    // Calls the row handler directly with the item already current. The path must stay at one
    // entry and not gain a second 80009.
    dialog->onLvItemClicked(80009);
    EXPECT_EQ(dialog->dataSource().size(), 1u);

    // A tap inside the 0.5 s of the last one is ignored.
    EXPECT_TRUE(harness().tap(*dialog->materialIcon(0)->self()->findByName("bg")));
    harness().advance(0.05);
    ASSERT_EQ(dialog->dataSource().size(), 2u);
    harness().tap(*dialog->materialIcon(0)->self()->findByName("bg"));
    harness().advance(0.05);
    EXPECT_EQ(dialog->dataSource().size(), 2u);
}

TEST_F(AwakeDialogsTest, ComposingWithExactMaterialsShowsTheNewCountsAfterTheEffect) {
    // 80007 takes 2 of 80005 and 1 of 80006 and 1000 gold; 80008 is short of 80007.
    ASSERT_TRUE(g_tipManager->showAwakeItemCompose(item(80008)));
    auto dialog = tip<AwakeItemCompose>();
    ASSERT_TRUE(dialog);
    harness().advance(0.5);  // the pop-in
    auto content1 = dialog->contentNode()->findByName("content1");
    // The opened item lacks its material, so this press ends in a message and no request.
    tapNamed(content1, "btnCompose");
    EXPECT_TRUE(showsText(text(105030)));
    EXPECT_EQ(received("composeAwakeItem"), 0u);

    tapIcon(dialog->materialIcon(0)->self());
    ASSERT_EQ(dialog->data1()->getID(), 80007);
    // One short of the 1000 gold that 80007 costs, with the materials all there, so gold alone
    // stops this compose.
    g_selfModel->getRoleVo()["gold"] = 999;
    tapNamed(content1, "btnCompose");
    EXPECT_EQ(received("composeAwakeItem"), 0u) << "short of gold: the obtain ways open instead";
    g_selfModel->getRoleVo()["gold"] = 5000;
    // A copy of the child list, because removing a child changes the layer's own list during the
    // walk.
    const auto children = g_sceneManager->getTipsLayer()->getChildren();
    // The obtain ways opened over the dialog and must go, or the next tap might not reach
    // btnCompose.
    for (const auto& child : children)
        if (c_Base::classNameOf(*child) == "l_ObtainWay") child->removeFromParent();
    harness().advance(0.3);
    tapNamed(content1, "btnCompose");
    // Waits for the request and for the new count. The request alone may be seen before its reply
    // has changed the items.
    ASSERT_TRUE(world.pumpUntil([&] { return received("composeAwakeItem") == 1u && item(80007)->getCount() == 1; }));
    harness().advance(0.25);
    harness().advance(1.5);  // the flight, the wait and the effect
    EXPECT_TRUE(showsText(text(105031)));
    // One 80007 has been made and 80008 needs two of it.
    EXPECT_EQ(countLabel(content1->findByName("icon")), "1/2") << "the item's new count against its parent's need";
    // 6 owned less the 2 used leaves 4, against a need of 2. The next line follows the same way
    // for 80006: 3 less 1 leaves 2, against 1.
    EXPECT_EQ(countLabel(dialog->materialIcon(0)->self()), "4/2");
    EXPECT_EQ(countLabel(dialog->materialIcon(1)->self()), "2/1");
    EXPECT_TRUE(dialog->materialIcon(0)->self()->isVisible()) << "redrawn after the effect";
}

TEST_F(AwakeDialogsTest, TheDecomposeCountFollowsItsTable) {
    using Step = AwakeItemDecompose::Step;
    struct Case {
        int64_t owned, from;
        Step step;
        int64_t to;
    };
    // A step is held between 1 and the owned count. With 5 owned, ten more than 1 would be 11 and
    // gives 5; with 20 owned, 10 less ten would be 0 and gives 1, while 12 less ten is 2 and stays
    // as it is.
    const std::vector<Case> cases = {
        {5, 1, Step::Plus10, 5}, {5, 5, Step::Plus1, 5},    {5, 1, Step::Minus1, 1},  {20, 10, Step::Minus10, 1},
        {20, 11, Step::Minus10, 1}, {20, 12, Step::Minus10, 2}, {20, 15, Step::Plus10, 20}, {20, 3, Step::Plus1, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AwakeItemDecompose::stepped(c.from, c.step, c.owned), c.to) << c.owned << " from " << c.from;

    // The dialog: 80005 (6 owned, 1 star coin each); confirm hands the count on and closes.
    Json chosen;
    ASSERT_TRUE(g_tipManager->showAwakeItemDecompose(item(80005), [&](const Json& count) { chosen = count; }));
    auto dialog = tip<AwakeItemDecompose>();
    ASSERT_TRUE(dialog);
    harness().advance(0.5);  // the pop-in
    auto root = dialog->contentNode();
    EXPECT_EQ(textOf(root, "lb_num"), "1");
    EXPECT_FALSE(shown(root, "buyLabel"));
    EXPECT_TRUE(shown(root, "lblStarCoinNum"));
    // Goes from 1 straight to the 6 owned, and the star coins follow at one for each item.
    tapNamed(root, "btn_jj");
    EXPECT_EQ(textOf(root, "lb_num"), "6");
    EXPECT_EQ(textOf(root, "lblStarCoinNum"), "6");
    tapNamed(root, "btn_s");
    EXPECT_EQ(textOf(root, "lblStarCoinNum"), "5");
    tapNamed(root, "btn_confirm");
    // 6 less the one taken off by btn_s.
    EXPECT_EQ(chosen, 5);
    // Time for the dialog to leave the layer, on top of the 0.3 s already spent in tapNamed.
    harness().advance(0.3);
    EXPECT_FALSE(tip<AwakeItemDecompose>());
}

}  // namespace
