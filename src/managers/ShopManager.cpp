#include "managers/ShopManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"

using platform::Json;

std::unique_ptr<ShopManager> g_shopManager;

namespace {
// The text of each currency-shop type's name, 0 for a type without one.
constexpr int64_t kShopTypeNameTexts[12] = {118026, 118027, 126002, 126004, 122079, 0,
                                            116103, 116104, 126003, 0,      125016, 125017};
constexpr int64_t kStoreTypeNameTexts[2] = {126003, 126001};

}  // namespace

ShopManager::ShopManager() : _limitTimeShop(std::make_unique<Json>(Json::object())) {
    for (int slot : {3, 4, 5, 6, 9, 11, 12}) setValue(std::to_string(slot), Json::array());
    _shopDBUpTm = {{1, 0}, {2, 0}};
    for (int64_t id : kShopTypeNameTexts) _shopTypeNames.push_back(id ? texts::get(id) : "");
    for (int64_t id : kStoreTypeNameTexts) _storeTypeNames.push_back(id ? texts::get(id) : "");
}

ShopManager::~ShopManager() = default;

bool ShopManager::isPetShopShow(int /*shopType*/) const { return true; }
