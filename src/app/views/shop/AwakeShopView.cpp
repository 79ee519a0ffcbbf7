/*
 * Sets up the pet shop screen as the awake shop by passing kAwake.
 */
#include "app/views/shop/AwakeShopView.h"

#include "app/views/CityViewClass.h"

namespace {

const bool registered = CityViewClass::addReceiving<AwakeShopView>();

}  // namespace

AwakeShopView::AwakeShopView() : PetShopView(kAwake) { setName(VIEW); }
AwakeShopView::~AwakeShopView() = default;
