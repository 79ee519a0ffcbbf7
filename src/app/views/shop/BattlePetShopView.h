#pragma once
// The single battle-pet shop, view "BattlePetShopView" of folder "shop" (system
// 1430): goods for battle-pet coins, its free refreshes counted against the battle-pet
// shop's own total. It asks with {shopType 5} and records itself under its own name.
#include <memory>

#include "app/views/shop/PetShopView.h"

class BattlePetShopView : public PetShopView {
public:
    static constexpr const char* VIEW = "BattlePetShopView";
    static constexpr Kind kBattlePet{5, VIEW, kTextBattlePetShop, "wakeShopRefreshCount", true, false};

    BattlePetShopView();
    ~BattlePetShopView() override;
    const char* kind() const override { return VIEW; }
};
