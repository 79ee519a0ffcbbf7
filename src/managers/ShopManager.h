#pragma once
// The game's shops, `g_shopManager`: the goods of the currency shops by shop type (its
// numbered slots), the bought counts, the pet-family shop records with the time each was
// stored, and the limited-time discount shop, each kept as the shops' replies bring it.
// The loader makes it after the text table, since its name lists are texts. It sends no
// request; the shop screens arrive with the shop subsystem.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "managers/BaseManager.h"
#include "platform/core/Json.h"

class ShopManager : public BaseManager {
public:
    // The slots of the equipment, pirate, guild, league and sacred shops start as empty
    // lists; the arena's two stay absent until asked for, so that a list never asked for
    // differs from an empty one.
    ShopManager();
    ~ShopManager() override;

    // Seconds until the guild stock shop refreshes.
    int64_t guildDlyTm = 0;
    // By pet-shop type: the server time its record was last stored (types 1 and 2 from 0).
    std::map<int, int64_t> _shopDBUpTm;
    // The limited-time discount record; an empty map until its first reply.
    std::unique_ptr<platform::Json> _limitTimeShop;
    // The analytics names of currency-shop types 1 to 12 (index 0 is type 1).
    std::vector<std::string> _shopTypeNames;
    // The names of pet-shop types 1 and 2.
    std::vector<std::string> _storeTypeNames;

    // Whether the entry of that pet shop (1 the pet shop, 2 the awake shop, 5 the
    // battle-pet shop) is shown with its red point: every one is.
    bool isPetShopShow(int shopType = 1) const;

    // ---- the currency shops' goods and bought counts ----
    // Stores a query's goods in the slot of `shopType`; every guild shop type goes to the
    // guild shop's slot 6. A type outside the table is logged and stored nowhere.
    void setShopItemList(int64_t shopType, const platform::Json& goods);
    // Replaces the bought counts (good id as text to the units bought).
    void setShopDB(const platform::Json& shopDB);
    // Adds `n` to the bought count of good `shopID`; an absent entry counts as 0.
    void updateShopItemBuyTimes(int64_t shopID, int64_t n);
    int64_t getShopItemBuyTimes(int64_t shopID) const;
    // The analytics name of currency-shop type `shopType`; empty outside 1 to 12.
    std::string getShopTypeByType(int64_t shopType) const;
    // The league shop's goods (slot 9) as the server sent them: no filter, no sort.
    platform::Json getLeagueShopItemList() const;
    // The pirate shop's goods (slot 5) as sent.
    platform::Json getCorsairShopItemList() const;
    // 3 when the good's limit (above 0) is bought up; else 2 when its condition is unmet
    // (1: the arena rank above `condValue`, a rank of 0 meeting every condition; 2: the
    // expedition's best star total `starMax` below it; 3: the guild's level, 1 without
    // one, below it; 4: the sacred honour below it); else 1.
    int getBuyState(const platform::Json& goods) const;
    // The lists below write each good's state into the stored record and return the
    // records in list order: buyable first, then condition unmet, then sold out; by `sort`
    // within a state, and by `ID` where both are equal, so a list never shuffles.
    // The arena shop's tab (1 or 2); none while that slot was never filled.
    std::optional<platform::Json> getHonorShopItemList(int64_t shopType);
    // The equipment shop's tab 1 to 3 (slot 3) or 4 (slot 4): the goods of that `showTips`
    // that the player's level lists (`needLevel` at most the level).
    platform::Json getEquipShopItemList(int64_t tab);
    // The sacred shop's tab (slot 11 or 12): the goods the player's level lists.
    platform::Json getSacredShopItemList(int64_t shopType);
    // Whether the player's level reaches the level the expedition (system 1300) asks for
    // the equipment shop, and that level.
    std::pair<bool, int64_t> isEquipShopAvaliable() const;

    // ---- the guild shop ----
    // The goods of whichever guild shop type was asked for last, in slot 6 as sent.
    void setGuildShopItemList(const platform::Json& goods);
    platform::Json getGuildShopItemList() const;
    void setGuildDelayTime(int64_t seconds) { guildDlyTm = seconds; }
    int64_t getGuildDelayTime() const { return guildDlyTm; }
    // The bought counts in use, for a screen that keeps them per tab.
    const platform::Json& getShopDB() const { return *_shopDB; }

    // ---- the pet-family shops (1 the pet shop, 2 the awake shop, 5 the battle-pet shop) ----
    // Keeps the reply's `shopDB` as the record of that shop, stored at the server's time now.
    void setPetShop(const platform::Json& reply, int petShopType = 1);
    // Marks the good of the reply's `shopID` bought in that shop's record; a good the record
    // does not hold is left alone.
    void buyPetShop(const platform::Json& reply, int petShopType = 1);
    // The record of that shop; none before its first reply.
    const platform::Json* getPetShop(int petShopType = 1) const;
    // Whether that shop's record was stored on the server's local date today (a record
    // that is empty, or was never stored, is not): a screen re-asks for a stale one.
    bool hasShopDBUpdatedToday(int petShopType = 1) const;
    // The name of pet-shop type 1 or 2; empty for any other.
    std::string getStoreTypeByType(int64_t petShopType) const;

    // ---- the limited-time discount shop ----
    // Keeps the reply's `discountDB`.
    void setLimitTimeShop(const platform::Json& reply);
    const platform::Json& getLimitTimeShop() const { return *_limitTimeShop; }
    // The red point of the limited-time shop (system 5000): lit before its first record,
    // then while the top-up discount is on, then while a rebate row is reachable and
    // not taken.
    bool isShowLimitTimeShop() const;
    // Whether the record's top-up discount (`topup.state`) is on.
    bool isShowLimitTimeShopChargeDiscount() const;
    // Whether some rebate row of the table is reachable and not yet taken.
    bool isShowLimitTimeShopNationalWelfare() const;
    // Whether rebate row `rebateID` is taken (in the record's `discountRebate`).
    bool isFundAwardDraw(int64_t rebateID) const;
    // Whether a rebate row needing `manTime` is reached by the record's `discountRebateNum`.
    bool isEnabledAwardDraw(int64_t manTime) const;

    // Tells analytics of `num` units of currency-shop good `shopID` bought: the good's
    // first currency and unit price, under its shop type's name. Nothing for a good the
    // shop table lacks.
    void reportPurchase(int64_t shopID, int64_t num) const;
    // The same for a good of a pet-family shop: its `store` row's currency and price, under
    // the pet shop's name.
    void reportStorePurchase(int64_t shopID, int petShopType) const;

private:
    // The kept goods of a slot with their states written back into the slot, in list order.
    template <class Keep>
    platform::Json listWithStates(int64_t slot, Keep keep);

    std::unique_ptr<platform::Json> _shopDB;
    std::unique_ptr<platform::Json> _petShop;  // pet-shop type as text -> record
};

extern std::unique_ptr<ShopManager> g_shopManager;
