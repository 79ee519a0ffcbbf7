#pragma once
// The single awake shop, view "AwakeShopView" of folder "shop" (system 1420):
// awake items for stars, with the awake-item mark button; the cells' flags follow the
// mark dialog. It asks with {shopType 2} and records itself under its own name.
#include <memory>

#include "app/views/shop/PetShopView.h"

class AwakeShopView : public PetShopView {
public:
    static constexpr const char* VIEW = "AwakeShopView";
    static constexpr Kind kAwake{2, VIEW, kTextAwakeShop, "wakeShopRefreshCount", true, true};

    AwakeShopView();
    ~AwakeShopView() override;
    const char* kind() const override { return VIEW; }
};
