#pragma once
// "ItemInfoTips": the information of an item, a pet that serves as experience, a prize of
// the prize table or an outfit: picture, quality frame, name, description and, for an
// item the player holds, the count. A tap anywhere closes it.
#include <cstdint>

#include "app/tips/TipBase.h"

class ItemInfoTips : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/layer/l_ItemInfoTips.json";
    static constexpr int kPrizeKind = 9;

    explicit ItemInfoTips(int64_t typeID);
    const char* kind() const override { return "ItemInfoTips"; }
    // The kinds this dialog shows: pets, items, prizes and outfits.
    static bool knowsKind(int64_t typeID);
    bool onTouch_(TouchType type) override;
};
