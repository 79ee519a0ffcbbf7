/*
 * Shows how much of a shop's currency the player holds and leads to where more is earned. setData
 * picks the currency from the shop type alone and ignores the record. setObtainWay stores a target
 * that onGet reads at the click, so the two setters may be called in either order.
 */
#include "app/views/ShopTop.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/BuyItemTipNew.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/ui/ImageView.h"

using platform::Json;

// The target starts as null, which onGet takes as "none set"; an empty object would mean that
// there is no way to earn more.
ShopTop::ShopTop() : _target(std::make_unique<Json>()) { setName("ShopTop"); }
ShopTop::~ShopTop() = default;

void ShopTop::init() {
    setText("btnGet", texts::get(kTextGet));
    onClick("btnGet", [this] { onGet(); });
}

int64_t ShopTop::currencyOf(int64_t type) {
    if (type == SHOP_TYPE::kAwakeShop) return ITEM_STAR;
    if (type == SHOP_TYPE::kBattlePetShop) return ITEM_BTTALEPETCOIN;
    return ITEM_SPIRIT;
}

void ShopTop::setData(const Json&, int64_t type) {
    const int64_t currency = currencyOf(type);
    if (auto image = part<platform::ui::ImageView>("imgSprite"))
        image->loadTexture(BuyItemTipNew::currencyIcon(currency));
    const auto record = g_clientDB ? g_clientDB->getDataByID(currency) : nullptr;
    setText("lblCount", lazy::intToString(double(record ? record->getCount() : 0)));
}

void ShopTop::setObtainWay(const Json& target) { *_target = target; }

void ShopTop::onGet() const {
    if (!g_sceneManager) return;
    // Null must be tested before empty, because a null Json also counts as empty and would float
    // the text instead of opening the recycling screen.
    if (_target->is_null()) {
        g_sceneManager->NewChangeView(Json{{"folder", "recycle"}, {"view", "RecycleSystemView"}},
                                      Json{{"selViewIndex", 1}});
        return;
    }
    if (_target->empty()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoWay));
        return;
    }
    // A target lacking "view" or "data" passes an empty object for that part.
    g_sceneManager->NewChangeView(_target->value("view", Json::object()), _target->value("data", Json::object()));
}
