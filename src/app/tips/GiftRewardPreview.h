#pragma once
// "GiftRewardPreview": what a gift holds (a gift item's type id) or a ready list of
// rewards, one row each, in a big frame closed by its button. The rows here are plain
// stand-ins (icon, name, count) until the shops' gift-reward cell takes their place.
#include <string>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class GiftRewardPreview : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/GiftRewardPreview.json";
    static constexpr float kRowWidth = 522, kRowHeight = 186;
    GiftRewardPreview(const std::string& title, const platform::Json& giftOrList);
    const char* kind() const override { return "GiftRewardPreview"; }
    size_t rowCount() const { return _rows; }

private:
    size_t _rows = 0;
};
