/*
 * Copies a reply's record into a plain struct, field by field, so that later code needs no JSON
 * lookups. Single numbers fall back to 0, while the currency fields go through the list reader,
 * which accepts both a bare value and an array.
 */
#include "data/ShopGoods.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::vector<int64_t> ShopGoods::numberList(const Json& record, const char* name) {
    std::vector<int64_t> out;
    const Json* value = JsonField::find(record, name);
    if (!value) return out;
    if (!value->is_array()) {
        // A bare value that is no whole number adds nothing, so the list stays empty.
        if (auto one = JsonField::whole(*value)) out.push_back(*one);
        return out;
    }
    // An unreadable element becomes 0 instead of being dropped, which keeps types and prices
    // aligned by index: [3, null] gives {3, 0}.
    for (const Json& element : *value) out.push_back(JsonField::whole(element).value_or(0));
    return out;
}

ShopGoods ShopGoods::from(const Json& record) {
    ShopGoods goods;
    auto whole = [&](const char* name) { return JsonField::wholeOr(record, name, 0); };
    goods.ID = whole("ID");
    goods.shopType = whole("shopType");
    goods.objID = whole("objID");
    goods.objNum = whole("objNum");
    goods.currencyType = numberList(record, "currencyType");
    goods.currencyValue = numberList(record, "currencyValue");
    goods.limit = whole("limit");
    goods.condType = whole("condType");
    goods.condValue = whole("condValue");
    goods.needLevel = whole("needLevel");
    goods.sort = whole("sort");
    goods.showTips = whole("showTips");
    goods.state = whole("state");
    goods.currencyValueOrig = numberList(record, "currencyValueOrig");
    goods.buyTimes = whole("buyTimes");
    return goods;
}
