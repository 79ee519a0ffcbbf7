/*
 * Shows one energy item and lets the player use it or buy more. The constructor paints the item
 * from its config row and then looks for the goods that sell it, at once if the mall has a list,
 * otherwise when the mall data arrives. What links the two halves is the mall index: it stays
 * empty until the goods are found, and buy() refuses while it is. Both buying and using send a
 * request and refresh the owned count only in its reply, so the dialog never counts ahead of the
 * server.
 */
#include "app/tips/EasyBuyItemTips.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "data/ShopItem.h"
#include "managers/ItemManager.h"
#include "managers/MallManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

void fly(int text) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text));
}

}  // namespace

void EasyBuyItemTips::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const auto itemID = JsonField::whole(args.arg("itemID"));
        if (!itemID) {
            platform::Log::warning("tips: the quick use names no item");
            return nullptr;
        }
        return std::make_shared<EasyBuyItemTips>(*itemID, args.action);
    });
}

// The callback belongs to purchases alone; use() does not run it.
EasyBuyItemTips::EasyBuyItemTips(int64_t itemID, std::function<void()> successCallback)
    : _itemID(itemID), _successCallback(std::move(successCallback)) {
    setName(NAME);
    if (g_clientDB)
        if (auto row = g_clientDB->getBaseVoById("item", itemID)) _row = std::move(*row);
    // An unknown item becomes an empty object, so the reads below fall back to their defaults and
    // use() stops at the button type.
    if (!_row.is_object()) _row = Json::object();
    if (!loadContent(kLayout)) return;

    // Any item other than the order and the magic one gets the stamina title and keeps the
    // layout's own image.
    const bool order = itemID == ITEM_ORDER, magic = itemID == ITEM_MP;
    setText("Label_72", texts::get(order ? kTextTitleOrder : magic ? kTextTitleMp : kTextTitleHp));
    setText("Label_73_0", texts::caption(kTextPrice));
    setText("Label_127", texts::get(kTextHint));
    setText("Label_73_0_2", "+" + std::to_string(JsonField::wholeOr(_row, "effect", 0)));
    setText("Label_73_0_2_3", "");
    setText("Label_canBuy", "");
    if (auto image = part<platform::ui::ImageView>("Image_91")) {
        image->setVisible(!order);
        if (magic) image->loadTexture(kMagicImage);
    }
    show("Text_1", order || magic);
    if (order || magic) setText("Text_1", texts::get(order ? kTextOrderUse : kTextMpUse));

    const auto quality = _row.contains("quality") ? UIHelper::Quality::fromJson(_row["quality"])
                                                  : UIHelper::Quality(int64_t(0));
    if (auto bg = part<platform::ui::ImageView>("iconBg_0")) bg->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (auto icon = part<platform::ui::ImageView>("icon_0")) {
        const auto code = JsonField::textAt(_row, "code");
        const std::string art = code ? UIHelper::getIconResByCode(*code, 2).value_or("") : "";
        // The icon is hidden both when the item has no art and when its art fails to load.
        icon->setVisible(!art.empty() && icon->loadTexture(art));
    }
    if (auto b = part<platform::ui::Button>("btn_cancel")) b->setTitleText(texts::get(kTextBuy));
    if (auto b = part<platform::ui::Button>("btn_confirm")) b->setTitleText(texts::get(kTextUse));
    onClick("btn_close", [this] { hide(); });
    onClick("btn_cancel", [this] { buy(); });
    onClick("btn_confirm", [this] { use(); });
    showOwned();

    // An empty list means the goods have not come yet, so the search waits for the reply; until
    // then the price and purchase labels stay blank as set above.
    if (g_mallManager && g_mallManager->getShopItemList().empty()) {
        if (g_svrManager)
            g_svrManager->s_httpRequest("GetMallData",
                                        whileAlive([this](const Json&, const std::string&) { findGoods(); }));
    } else {
        findGoods();
    }
}

// An item that is not in the bag, or has a negative count, shows as 0.
void EasyBuyItemTips::showOwned() {
    const auto held = g_itemManager ? g_itemManager->getMyItemByTypeID(_itemID) : nullptr;
    setText("Label_haveCount", texts::get(kTextOwned, held ? std::max<int64_t>(held->getCount(), 0) : 0));
}

void EasyBuyItemTips::findGoods() {
    if (!g_mallManager) return;
    for (const auto& goods : g_mallManager->getShopItemList()) {
        // Empty entries are passed over and the first goods with this item win, even if later ones
        // sell it too. With no match the index stays unset and a purchase reports that the item is
        // not sold.
        if (!goods || JsonField::wholeOr(goods->getJDData(), "itemId", 0) != _itemID) continue;
        _jdIndex = JsonField::wholeOr(goods->getJDData(), "index", 0);
        showGoods(*goods);
        return;
    }
}

void EasyBuyItemTips::showGoods(const ShopItem& goods) {
    setText("Label_73_0_2_3", std::to_string(goods.getPriceValue()));
    // No value here leaves the label blank, while a value of 0 is still written out as purchases
    // left.
    const auto left = MallManager::getLeftBuyTimes(goods);
    setText("Label_canBuy", left ? texts::get(kTextBuysLeft, *left) : std::string());
}

void EasyBuyItemTips::buy() {
    // The goods are fetched by index at each press instead of being kept, so the diamonds are
    // compared with the price in the present list. Having exactly the price is enough.
    const auto goods = _jdIndex && g_mallManager ? g_mallManager->getShopItemByJDIndex(*_jdIndex) : nullptr;
    if (!goods) {
        fly(kTextNotSold);
        return;
    }
    if (!g_selfModel || g_selfModel->getDiamond() < goods->getPriceValue()) {
        fly(kTextNoDiamond);
        return;
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("BuyObject", whileAlive([this](const Json&, const std::string&) {
                                    showOwned();
                                    // Looked up again rather than captured, so the labels show
                                    // what the list holds after the purchase. The index can be
                                    // read without a test, because buy() gets this far only with
                                    // one set and nothing clears it.
                                    if (auto rebuilt = g_mallManager ? g_mallManager->getShopItemByJDIndex(*_jdIndex)
                                                                     : nullptr)
                                        showGoods(*rebuilt);
                                    // Runs last, once the dialog's own labels are up to date.
                                    if (_successCallback) _successCallback();
                                }),
                                Json{{"mallNum", 1}, {"mallID", *_jdIndex}});
}

void EasyBuyItemTips::use() {
    const auto held = g_itemManager ? g_itemManager->getMyItemByTypeID(_itemID) : nullptr;
    if (!held || held->getCount() <= 0) {
        fly(_itemID == ITEM_ORDER ? kTextNoOrder : kTextNoItem);
        return;
    }
    // An item of another button type, or of a type without an energy, is left alone without a
    // message.
    if (JsonField::wholeOr(_row, "buttonType", 0) != kUsableButton) return;
    const int64_t itemType = JsonField::wholeOr(_row, "itemType", 0);
    const ItemManager::Energy* energy = ItemManager::energyOf(itemType);
    if (!energy) return;
    // An item that restores nothing is no energy item: using it would only waste it.
    const int64_t effect = JsonField::wholeOr(_row, "effect", 0);
    if (effect <= 0) {
        platform::Log::warning("tips: item {} restores {}, not used", _itemID, effect);
        return;
    }
    // The cap is tested with what this item restores, as the bag tests it: a fixed gain
    // would refuse small items that fit and let large ones pass the cap.
    if (effect > ItemManager::energyRoom(*energy)) {
        fly(energy->full);
        return;
    }
    if (!g_svrManager) return;
    // The energy item's message names what one item restores; the others the gain the
    // reply reports.
    const bool byEffect = itemType == 5;
    // A new energy type needs its row in kUsed as well as in the item manager, or its message
    // would be looked up under 0.
    int done = 0;
    for (const Used& used : kUsed)
        if (used.itemType == itemType) done = used.done;
    // The message and the effect are captured by value, since the reply comes after this method
    // has returned.
    g_svrManager->s_httpRequest(energy->request,
                                whileAlive([this, done, byEffect, effect](const Json& gain, const std::string&) {
                                    showOwned();
                                    if (g_tipManager)
                                        g_tipManager->flyMsg(
                                            texts::get(done, byEffect ? effect : JsonField::whole(gain).value_or(0)));
                                }),
                                Json{{"itemID", _itemID}});
}
