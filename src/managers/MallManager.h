#pragma once
// The mall, `g_mallManager`: the goods sold for diamonds with the price of each purchase
// by how often the player bought them, the mall's clock (stamped with the server time
// whenever a summoning record arrives, so the mall can tell a new server day), and the
// summoning tab's question whether a draw can be made now.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"

class ShopItem;

class MallManager {
public:
    MallManager();
    ~MallManager();

    // The "GetMallData" reply (`goods`, `prices`, `mallDB`): goods titles and descriptions
    // given as text ids become their texts; goods and price tiers are kept, then the
    // bought counts are taken as setMallDB takes them.
    void setShopItemData(const platform::Json& data);
    // Keeps the bought-count record and rebuilds the list.
    void setMallDB(const platform::Json& mallDB);
    const platform::Json& getMallDB() const { return *_mallDB; }
    // One entry per goods row with its bought count and next price, sorted by `sort`,
    // entries of equal `sort` by their `index`.
    void updateData();
    const std::vector<std::shared_ptr<ShopItem>>& getShopItemList() const { return _shopItemList; }
    // The entry of a mall index (compared as numbers); none when no goods row has it.
    std::shared_ptr<ShopItem> getShopItemByJDIndex(int64_t index) const;
    // The list's order: the smaller `sort` first, then the smaller `index`.
    static bool sortItemForShop(const ShopItem& a, const ShopItem& b);
    static std::shared_ptr<ShopItem> createShopItem();
    // The tiers of a mall index, by `timeMin` ascending.
    std::vector<platform::Json> getJDConstDataByJDIndex(int64_t index) const;
    // The price of the purchase with that ordinal (1 = first); 0 when no tier covers it.
    int64_t getShopItemCurrentPrice(int64_t index, int64_t ordinal) const;
    // The purchases recorded for a mall index (keys compared as numbers); 0 when none.
    static int64_t getBuyTimesByIndex(const platform::Json& mallDB, int64_t index);

    // ---- purchase caps ----
    // The extra purchases of a mall index that the player's VIP level allows: the VIP
    // row of level + 1, its `jdBuyCount` where its `jdIndex` holds the index; 0 without.
    static int64_t getVipExtraTimes(int64_t index);
    // The purchases allowed of an entry: its `maxTime` plus the VIP extra; 0 = no limit.
    static int64_t getBuyCap(const ShopItem& item);
    // The purchases left of an entry (the cap less the bought count, never below 0);
    // none for an entry without a cap.
    static std::optional<int64_t> getLeftBuyTimes(const ShopItem& item);

    // Whether a VIP gift not yet bought is offered at the player's VIP level (`needVip`
    // at most the level).
    bool hasVipGift() const;
    // Whether the goods list was built on the server's local date today and holds goods,
    // so the mall may show it without asking again.
    bool hasShopDBUpdatedToday() const;

    // The goods list's scroll position, saved before a purchase and restored by the next
    // build of the list when the flag is set.
    void setShopItemListViewSave(bool save) { _isSave = save; }
    bool isShopItemListViewSave() const { return _isSave; }
    void setShopItemListViewPos(platform::Vec2 pos) { _listViewP = pos; }
    platform::Vec2 getShopItemListViewPos() const { return _listViewP; }

    // Whether a summon can be made now: kind 0 either, 1 junior, 2 medium. A ticket in the
    // bag, or a free draw that is due by the draw record.
    bool canCallPet(int kind = 0) const;
    // Whether the summoning tab must ask for the draw record first: the server date has
    // changed since the last record arrived (always before the first).
    bool IsNeedSendGetDrawData() const;

    void setCurTime(int64_t serverTime) { _curTime = serverTime; }
    // 0 before the first summoning record.
    int64_t getCurTime() const { return _curTime; }

    // The free junior draws a day that the red point counts with.
    static constexpr int64_t RED_POINT_JUNIOR_FREE = 3;

private:
    int64_t _curTime = 0;
    int64_t _shopDBUpTm = 0;
    platform::Vec2 _listViewP{0, 0};
    bool _isSave = false;
    std::unique_ptr<platform::Json> _jdConfig, _jdCostConfig, _mallDB;
    std::vector<std::shared_ptr<ShopItem>> _shopItemList;
};

extern std::unique_ptr<MallManager> g_mallManager;
