#pragma once
// One good of a currency shop as a query reply sends it, read once through the field
// reader: what one purchase gives, what each unit costs in one or two currencies, the
// limit, the purchase condition and where the good is listed. A bare number in
// `currencyType` or `currencyValue` is a list of one; ids given as text read as numbers.
#include <cstdint>
#include <vector>

#include "platform/core/Json.h"

struct ShopGoods {
    int64_t ID = 0;
    int64_t shopType = 0;
    int64_t objID = 0;
    int64_t objNum = 0;
    // Parallel lists: the currency type ids and the unit price in each.
    std::vector<int64_t> currencyType;
    std::vector<int64_t> currencyValue;
    // Purchases allowed; 0 = no limit.
    int64_t limit = 0;
    // 1 arena rank, 2 expedition stars, 3 guild level, 4 sacred honour; any other: none.
    int64_t condType = 0;
    int64_t condValue = 0;
    // The lowest player level at which the good is listed.
    int64_t needLevel = 0;
    int64_t sort = 0;
    // The tab the good belongs to.
    int64_t showTips = 0;
    // The buy state written by the list operations (1 buyable, 2 condition unmet, 3 sold out).
    int64_t state = 0;
    // Guild stock goods: the price before the discount and the units bought.
    std::vector<int64_t> currencyValueOrig;
    int64_t buyTimes = 0;

    // A record that is not an object reads as a good with every field at its default.
    static ShopGoods from(const platform::Json& record);
    // A field that holds one number or a list of numbers, as a list (empty when absent).
    static std::vector<int64_t> numberList(const platform::Json& record, const char* name);
};
