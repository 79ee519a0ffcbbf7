// The quick use or purchase of an energy item against the local world: what the dialog
// shows for each item, the mall asked for only when it holds no goods, a purchase showing
// the next tier's price, and a use refused when the energy plus what the item restores
// would pass the cap.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/network/EditedWorldFolder.h"
#include "app/network/ServerLinkFixture.h"
#include "app/tips/EasyBuyItemTips.h"
#include "config/GlobalConstants.h"
#include "data/Item.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MallManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "platform/core/Registration.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Sample items beside the three energy items: 41201 restores 10 stamina, 41203 nothing.
constexpr int64_t kSmallStamina = 41201, kFlatStamina = 41203;
// The sample mall: goods 3 sells the stamina item at 20 (10 purchases), goods 4 the magic
// item at 30 then 60 (5 purchases), goods 5 the orders at 10 without a cap.
constexpr int64_t kHpGoods = 3, kMpGoods = 4;

// Bases are built in the order they are listed, so the edited world data exists before
// ServerLinkFixture receives options(). The folder base must stay first. The constructor ends with
// the player logged in and the event count at zero.
class EasyBuyItemTipsTest : private EditedWorldFolder, public ServerLinkFixture {
protected:
    EasyBuyItemTipsTest()
        : EditedWorldFolder([](Json& data) {
              // The stamina is chosen between the two items under test: 979 + 25 = 1004 passes
              // 999, while 979 + 10 = 989 fits.
              data["roleDB"]["hp"] = 979;  // 20 below the cap of 999
              data["roleDB"]["mp"] = 10;
              data["roleDB"]["diamond"] = 200;
              // This replaces the whole item list. ITEM_ORDER is left out, so its dialog shows 0
              // owned and its use is refused. kFlatStamina is held once, so what stops its use is
              // that it restores nothing, not an empty bag.
              data["itemDB"] = {{std::to_string(ITEM_HP), 2},
                                {std::to_string(ITEM_MP), 1},
                                {std::to_string(kSmallStamina), 1},
                                {std::to_string(kFlatStamina), 1}};
          }),
          ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        singletons.create({&g_systemModelManager, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager,
                           &g_holyManager, &g_levelManager, &g_guildManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battlePetManager, &g_titleManager, &g_petCalculateManager, &g_mallManager});
        ModelBinding::install();
        EasyBuyItemTips::installOpener();
        // The handler captures this, so the registration is kept in a member and the destructor
        // drops it before the counter it touches goes.
        listening = g_gameContext->addEvt(MODIFY_MSG::MAGIC, [this](Json&) { ++magicEvents; });
        // The login reply has to arrive first, because the dialogs read the role and the items
        // that the world sends. settle() then lets the traffic that follows the reply finish.
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        EXPECT_TRUE(world.settle());
        // Login may raise the same event, so counting starts here; the magic item's test can then
        // expect exactly 1.
        magicEvents = 0;
    }
    // The opener is set through a static call and would outlast this fixture, so it is taken back
    // by name. The body runs before the members and bases are destroyed, so the world is still
    // there.
    ~EasyBuyItemTipsTest() override {
        listening = {};
        TipManager::setOpener(EasyBuyItemTips::NAME, nullptr);
        ModelBinding::uninstall();
    }

    // Goes through g_tipManager, so the installed opener is tested as well. Settling lets a mall
    // reply arrive and 0.4 s lets the entrance finish, so the dialog can be tapped on return. The
    // result is null if the manager gave no EasyBuyItemTips; callers assert on it.
    std::shared_ptr<EasyBuyItemTips> open(int64_t item, std::function<void()> onBought = nullptr) {
        auto tip = std::dynamic_pointer_cast<EasyBuyItemTips>(g_tipManager->showEasyBuyTip(item, 0, std::move(onBought)));
        EXPECT_TRUE(world.settle());
        world.harness().advance(0.4);
        return tip;
    }
    static std::shared_ptr<platform::Node> in(const EasyBuyItemTips& tip, const char* name) {
        return platform::ui::LayoutReader::find(tip.contentNode(), name);
    }
    static std::string textOf(const EasyBuyItemTips& tip, const char* name) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(in(tip, name));
        return label ? label->getString() : "<none>";
    }
    // Taps a button of the dialog and lets the world answer.
    void press(const EasyBuyItemTips& tip, const char* name) {
        // ASSERT_ leaves just this helper, not the calling test, which goes on with its own
        // checks.
        auto node = in(tip, name);
        ASSERT_TRUE(node) << name;
        ASSERT_TRUE(world.harness().tap(*node)) << name;
        ASSERT_TRUE(world.settle());
    }
    // No record counts as 0, so an item used up reads the same whether its record stays at zero or
    // is removed.
    int64_t held(int64_t item) const {
        auto record = g_itemManager->getMyItemByTypeID(item);
        return record ? record->getCount() : 0;
    }
    int64_t energy(const char* name) const { return g_selfModel->getRoleVo().value(name, int64_t(0)); }
    // Lets the floating messages fly off.
    void clearFloats() { world.harness().advance(3); }

    platform::Registration listening;
    int magicEvents = 0;
};

TEST_F(EasyBuyItemTipsTest, EachItemShowsItsTitleLinesAndOwnedCount) {
    struct Case {
        int64_t item;
        int title;
        bool imageShown;
        std::string use;  // the use line, "" when hidden
        std::string effect;
        int64_t owned;
    };
    const std::vector<Case> cases = {
        {ITEM_HP, EasyBuyItemTips::kTextTitleHp, true, "", "+25", 2},
        {ITEM_MP, EasyBuyItemTips::kTextTitleMp, true, text(EasyBuyItemTips::kTextMpUse), "+10", 1},
        {ITEM_ORDER, EasyBuyItemTips::kTextTitleOrder, false, text(EasyBuyItemTips::kTextOrderUse), "+1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto tip = open(c.item);
        ASSERT_TRUE(tip);
        EXPECT_EQ(textOf(*tip, "Label_72"), text(c.title));
        EXPECT_EQ(textOf(*tip, "Label_73_0_2"), c.effect);
        EXPECT_EQ(textOf(*tip, "Label_haveCount"), "Owned: " + std::to_string(c.owned));
        EXPECT_EQ(in(*tip, "Image_91")->isVisible(), c.imageShown);
        EXPECT_EQ(in(*tip, "Text_1")->isVisible(), !c.use.empty());
        if (!c.use.empty()) EXPECT_EQ(textOf(*tip, "Text_1"), c.use);
        press(*tip, "btn_close");
        // The local pointer keeps the dialog alive after it leaves the layer, so its parent can
        // still be asked for once the closing time has run.
        world.harness().advance(0.4);
        EXPECT_EQ(tip->getParent(), nullptr) << "its close button closes it";
    }
}

TEST_F(EasyBuyItemTipsTest, AnEmptyMallIsAskedForOnceAndArmsTheBuyButtonOnItsReply) {
    ASSERT_TRUE(g_mallManager->getShopItemList().empty());
    // open() is not used here: it settles the world, and the reply would arm the button before
    // goodsIndex() could be seen empty.
    auto tip = std::dynamic_pointer_cast<EasyBuyItemTips>(g_tipManager->showEasyBuyTip(ITEM_HP));
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->goodsIndex()) << "not armed before the reply";
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(received("getMallData"), 1u);
    EXPECT_EQ(tip->goodsIndex(), kHpGoods);
    EXPECT_EQ(textOf(*tip, "Label_73_0_2_3"), "20");
    EXPECT_EQ(textOf(*tip, "Label_canBuy"), "Purchases left: 10");

    // The orders' goods have no cap: no purchases-left line. The list is held now.
    world.harness().advance(0.4);
    auto orders = open(ITEM_ORDER);
    ASSERT_TRUE(orders);
    EXPECT_EQ(received("getMallData"), 1u) << "a mall with goods is not asked again";
    EXPECT_EQ(orders->goodsIndex(), 5);
    EXPECT_EQ(textOf(*orders, "Label_73_0_2_3"), "10");
    EXPECT_EQ(textOf(*orders, "Label_canBuy"), "");
}

TEST_F(EasyBuyItemTipsTest, GoodsTheMallDoesNotSellOnlyFloatTheirMessage) {
    auto tip = open(kSmallStamina);
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->goodsIndex());
    // In this dialog btn_cancel is the buy button and btn_confirm the use button, whatever their
    // names suggest.
    press(*tip, "btn_cancel");
    EXPECT_TRUE(showsText(text(EasyBuyItemTips::kTextNotSold)));
    EXPECT_EQ(received("buyObject"), 0u);
}

TEST_F(EasyBuyItemTipsTest, EachPurchaseShowsTheNextPriceAndTheNextPressTestsIt) {
    int bought = 0;
    auto tip = open(ITEM_MP, [&bought] { ++bought; });
    ASSERT_TRUE(tip && tip->goodsIndex() == kMpGoods);
    EXPECT_EQ(textOf(*tip, "Label_73_0_2_3"), "30");
    EXPECT_EQ(textOf(*tip, "Label_canBuy"), "Purchases left: 5");

    // One purchase at 30: diamonds 200 - 30 = 170, held count 1 + 1 = 2, purchases left 5 - 1 = 4.
    // The callback runs once.
    press(*tip, "btn_cancel");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(g_selfModel->getDiamond(), 170);
    EXPECT_EQ(held(ITEM_MP), 2);
    EXPECT_EQ(textOf(*tip, "Label_haveCount"), "Owned: 2");
    EXPECT_EQ(textOf(*tip, "Label_73_0_2_3"), "60") << "the second purchase's tier";
    EXPECT_EQ(textOf(*tip, "Label_canBuy"), "Purchases left: 4");
    EXPECT_EQ(tip->getParent(), g_sceneManager->getTipsLayer().get()) << "the dialog stays open";

    // 59 diamonds paid the first price, not the next one.
    g_selfModel->getRoleVo()["diamond"] = 59;
    // Old messages are cleared so that the text found next can only come from this press.
    clearFloats();
    press(*tip, "btn_cancel");
    EXPECT_TRUE(showsText(text(EasyBuyItemTips::kTextNoDiamond)));
    // The count stays at 1, so the refusal comes from the dialog's own price check and no request
    // goes out. 59 would pass a test against 30 but fails against 60.
    EXPECT_EQ(received("buyObject"), 1u);
    EXPECT_EQ(bought, 1);
}

// 20 below the stamina cap: the stamina item restores 25 and is refused, the small draught
// restores 10 and is used; the cap is tested with what the item restores.
TEST_F(EasyBuyItemTipsTest, AUseIsRefusedOnlyWhenTheItemWouldPassTheCap) {
    auto big = open(ITEM_HP);
    ASSERT_TRUE(big);
    press(*big, "btn_confirm");
    EXPECT_TRUE(showsText(text(105019)));
    EXPECT_EQ(received("useHP"), 0u);
    EXPECT_EQ(held(ITEM_HP), 2);
    press(*big, "btn_close");
    clearFloats();

    auto small = open(kSmallStamina);
    ASSERT_TRUE(small);
    press(*small, "btn_confirm");
    ASSERT_EQ(received("useHP"), 1u);
    EXPECT_EQ(energy("hp"), 989);
    EXPECT_EQ(held(kSmallStamina), 0);
    EXPECT_EQ(textOf(*small, "Label_haveCount"), "Owned: 0");
    EXPECT_TRUE(showsText("Stamina +10"));
}

TEST_F(EasyBuyItemTipsTest, AnItemNotHeldOrRestoringNothingIsNotUsed) {
    struct Case {
        int64_t item;
        std::string message;  // "" for none
    };
    const std::vector<Case> cases = {{ITEM_ORDER, text(EasyBuyItemTips::kTextNoOrder)},
                                     {kFlatStamina, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto tip = open(c.item);
        ASSERT_TRUE(tip);
        press(*tip, "btn_confirm");
        if (!c.message.empty()) EXPECT_TRUE(showsText(c.message));
        // The item that restores nothing must be refused in silence, so neither the cap message
        // nor the not-held message may show.
        for (int quiet : {105019, EasyBuyItemTips::kTextNoItem})
            if (c.message.empty()) EXPECT_FALSE(showsText(text(quiet)));
        press(*tip, "btn_close");
        clearFloats();
    }
    EXPECT_EQ(received("useHP") + received("useWP"), 0u);
    EXPECT_EQ(held(kFlatStamina), 1);

    // The magic item used up floats the message of any item not held.
    auto magic = open(ITEM_MP);
    ASSERT_TRUE(magic);
    // One magic item is held: the first press uses it and the second finds none. The request count
    // stays at 1, because the empty bag is noticed before anything is sent.
    press(*magic, "btn_confirm");
    ASSERT_EQ(received("useMP"), 1u);
    clearFloats();
    press(*magic, "btn_confirm");
    EXPECT_TRUE(showsText(text(EasyBuyItemTips::kTextNoItem)));
    EXPECT_EQ(received("useMP"), 1u);
}

TEST_F(EasyBuyItemTipsTest, UsingTheMagicItemFloatsWhatItRestoresAndTellsTheMagicChanged) {
    auto tip = open(ITEM_MP);
    ASSERT_TRUE(tip);
    press(*tip, "btn_confirm");
    // The role starts with 10 magic, so 10 + 10 = 20.
    EXPECT_EQ(energy("mp"), 20);
    EXPECT_TRUE(showsText("Magic +10"));
    EXPECT_EQ(magicEvents, 1);
    EXPECT_EQ(textOf(*tip, "Label_haveCount"), "Owned: 0");
}

}  // namespace
