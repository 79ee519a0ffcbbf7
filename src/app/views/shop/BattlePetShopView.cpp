/*
 * Sets up the pet shop screen as the battle-pet shop by passing kBattlePet to it.
 */
#include "app/views/shop/BattlePetShopView.h"

#include "app/views/CityViewClass.h"

namespace {

const bool registered = CityViewClass::addReceiving<BattlePetShopView>();

}  // namespace

BattlePetShopView::BattlePetShopView() : PetShopView(kBattlePet) { setName(VIEW); }
BattlePetShopView::~BattlePetShopView() = default;
