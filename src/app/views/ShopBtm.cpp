/*
 * Shows the refresh state of a shop in one of two forms, chosen by the record's "free_num": the
 * free count against the total, or the price, tokens and paid count. init writes the fixed texts
 * and the pet shop's free total; setData then switches the widgets for each record. The token
 * count is read only inside setData, so it changes on screen only with the next call.
 */
#include "app/views/ShopBtm.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

// An absent database and a missing key both read as 0.
int64_t control(const char* key) { return g_clientDB ? int64_t(g_clientDB->getCtrlNumber(key).value_or(0)) : 0; }

}  // namespace

ShopBtm::ShopBtm() { setName("ShopBtm"); }
ShopBtm::~ShopBtm() = default;

void ShopBtm::init() {
    _configFreeTime = control(freeTotalKey(SHOP_TYPE::kPetShop));
    setText("lblDesc3", texts::get(kTextTokens));
    setText("lblDesc4", texts::get(kTextLeft));
    setText("btnRefresh", texts::get(kTextRefresh));
    // The handler is looked up at the click, so it may be set after init or replaced later.
    onClick("btnRefresh", [this] {
        if (_onRefresh) _onRefresh();
    });
}

const char* ShopBtm::freeTotalKey(int64_t type) {
    return type == SHOP_TYPE::kBattlePetShop ? "store_animal_pet_refresh_times" : "store_pet_refresh_times";
}

int64_t ShopBtm::refreshPrice(int64_t type) {
    if (type == SHOP_TYPE::kPetShop || type == SHOP_TYPE::kAwakeShop) return control("petshop_refresh_diamond");
    if (type == SHOP_TYPE::kBattlePetShop) return control("store_animal_refresh_diamond");
    return kOtherRefreshPrice;
}

void ShopBtm::setData(const Json& record, int64_t type) {
    const int64_t free = JsonField::wholeOr(record, "free_num", 0);
    const bool freeLeft = free != 0;
    show("freelabel", freeLeft);
    // The paid widgets take the opposite visibility of the free label, so a bar that changes state
    // keeps nothing of the old one.
    for (const char* name : {"lblDesc", "lblDesc3", "lblDesc4", "imgItem", "lblItemCnt", "lblRefreshCnt"})
        show(name, !freeLeft);
    show("imgRedPoint", free > 0);
    if (freeLeft) {
        setText("freelabel", texts::get(kTextFree, free, _configFreeTime));
        setText("btnRefresh", texts::get(kTextFreeRefresh));
        // The hidden paid labels keep their old texts until a record with no free refreshes fills
        // them again.
        return;
    }
    setText("btnRefresh", texts::get(kTextRefresh));
    setText("lblDesc", texts::get(kTextCost, refreshPrice(type)));
    const auto tokens = g_clientDB ? g_clientDB->getDataByID(ITEM_REFRESH) : nullptr;
    setText("lblItemCnt", std::to_string(tokens ? tokens->getCount() : 0));
    setText("lblRefreshCnt", std::to_string(JsonField::wholeOr(record, "refreshNum", 0)));
}
