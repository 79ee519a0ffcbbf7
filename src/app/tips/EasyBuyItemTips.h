#pragma once
// "EasyBuyItemTips": short of an energy, use one restoring item of the bag at once or buy
// one from the mall for diamonds. The item is the stamina, the energy or the order item
// (ITEM_HP, ITEM_MP, ITEM_ORDER). The dialog stays open after each use or purchase, so
// the player can do both several times; only its close button closes it.
//
// Sends "GetMallData" when the mall holds no goods yet (the buy button is armed on the
// reply), "BuyObject" {mallNum 1, mallID} for the goods that sell the item, and "UseHP",
// "UseMP" or "UseWP" {itemID} by the item's `itemType` (4, 5, 13). A use is refused here
// when the energy plus the item's `effect` would pass the energy's cap, and an item that
// restores nothing is not used at all. The remaining purchases are the server's to test.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class ShopItem;

class EasyBuyItemTips : public TipBase {
public:
    static constexpr const char* NAME = "EasyBuyItemTips";
    static constexpr const char* kLayout = "ccs/tip_use.json";
    static constexpr const char* kMagicImage = "ui/public/public_008.png";
    static constexpr int kTextTitleHp = 105016, kTextTitleOrder = 105017, kTextTitleMp = 105018;
    static constexpr int kTextNoOrder = 105022, kTextNoItem = 105023, kTextNoDiamond = 105024,
                         kTextNotSold = 105025;
    static constexpr int kTextHpGained = 105026, kTextMpGained = 105027, kTextWpGained = 105028;
    static constexpr int kTextHint = 105054, kTextMpUse = 105056, kTextOrderUse = 105057, kTextPrice = 105058;
    static constexpr int kTextBuy = 105059, kTextUse = 105060, kTextBuysLeft = 105061, kTextOwned = 105062;
    static constexpr int64_t kUsableButton = 2;  // the `buttonType` of an item that can be used

    // The message of a use, by the item's `itemType` (the energies are the item manager's).
    struct Used {
        int64_t itemType;
        int done;
    };
    static constexpr Used kUsed[] = {{4, kTextHpGained}, {5, kTextMpGained}, {13, kTextWpGained}};

    // Registers the opener: the data `itemID`, the action the caller runs after each purchase.
    static void installOpener();
    EasyBuyItemTips(int64_t itemID, std::function<void()> successCallback);
    const char* kind() const override { return NAME; }

    int64_t itemID() const { return _itemID; }
    // The mall index of the goods that sell the item, once found.
    std::optional<int64_t> goodsIndex() const { return _jdIndex; }
    void buy();
    void use();

private:
    void showOwned();
    // Finds the goods in the mall's list and shows their price and purchases left.
    void findGoods();
    void showGoods(const ShopItem& goods);

    int64_t _itemID = 0;
    platform::Json _row;
    std::optional<int64_t> _jdIndex;
    std::function<void()> _successCallback;
};
