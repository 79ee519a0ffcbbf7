/*
 * Keeps two JSON rows on the heap, allocated at construction so the getters can dereference them
 * before any setter runs.
 */
#include "data/ShopItem.h"

#include <nlohmann/json.hpp>

using platform::Json;

ShopItem::ShopItem() : _jdData(std::make_unique<Json>()), _priceData(std::make_unique<Json>()) {}
ShopItem::~ShopItem() = default;

void ShopItem::setJDData(Json row) { *_jdData = std::move(row); }
void ShopItem::setPriceData(Json row) { *_priceData = std::move(row); }
