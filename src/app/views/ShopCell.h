#pragma once
// The goods cell of the pet-family shops and the limited-time discount shop
// ("ccs/shop/ShopCell.json"): one good with its icon, name in its quality's colour,
// count, price and buy button. `setData(good, mode)` takes the good (its map key written
// in as `id`) and the mode: the pet-family shop type, or 12 for the discount shop, which
// shows the former price struck through, the discount and, once bought, the sold stamp.
// The cell sends nothing: its buy button hands the good's id to the screen's handler.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ShopCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/shop/ShopCell.json";
    static constexpr int kDiscountMode = 12, kAwakeMode = 2;
    static constexpr int kTextBuy = 126006, kTextBought = 126019, kTextWholeDiscount = 126020, kTextDiscount = 126021,
                         kTextFormerPrice = 203920;
    static constexpr const char* kFlagMarked = "ui/public/public_707.png";
    static constexpr const char* kFlagNeeded = "ui/public/public_705.png";
    static constexpr const char* kFlagPlain = "ui/public/public_207.png";
    static constexpr const char* kSoldStamp = "ui/activity/activity_079.png";
    using BuyHandler = std::function<void(const platform::Json& id)>;

    ShopCell();
    ~ShopCell() override;
    const char* kind() const override { return "ShopCell"; }

    // A good that is not a table leaves the cell as it was.
    void setData(const platform::Json& good, int mode);
    void setBuyHandler(BuyHandler handler) { _onBuy = std::move(handler); }

    // The discount of a price against its former one, in tenths with one decimal place
    // (45 of 60 is 7.5); nothing when the former price is 0 or missing, which has no
    // discount to show.
    static std::optional<double> discountOf(const platform::Json& good);
    // The awake item is wanted by a team pet's next awakening and not yet worn.
    static bool isAwakeNeeded(int64_t objID);

    const platform::Json& good() const { return *_good; }

private:
    void init() override;
    void showDiscount();

    std::unique_ptr<platform::Json> _good;
    BuyHandler _onBuy;
};
