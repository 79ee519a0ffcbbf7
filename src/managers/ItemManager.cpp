/*
 * Keeps the bag as two views of the same shared records, a list for order and a map for lookup,
 * which have to change together. Records enter through append, whether they come from the login
 * map, a ready-made record or a gain by id. They leave through updateMyItemCountByTypeID or when
 * setItemDB empties the bag. The rest answers questions about an item's type and the room left
 * under an energy cap.
 */
#include "managers/ItemManager.h"
#include "platform/core/Log.h"
#include "config/ClientDB.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/GlobalConstants.h"
#include "data/Item.h"
#include "engine/Context.h"
#include "managers/IdKeyedBlock.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<ItemManager> g_itemManager;

ItemManager::ItemManager() = default;
ItemManager::~ItemManager() = default;

namespace {
int64_t rowId(const Item& item) {
    return platform::JsonField::wholeOr(item.getBase(), "ID", -1);
}
}  // namespace

std::shared_ptr<Item> ItemManager::getMyItemByTypeID(int64_t typeID) const {
    auto it = _byId.find(typeID);
    return it == _byId.end() ? nullptr : it->second;
}

// The id must not be held yet: a second append would repoint the map and leave the old record in
// the list, out of reach of lookups. The map takes its copy before the move empties `item`.
void ItemManager::append(std::shared_ptr<Item> item, int64_t typeID) {
    _byId[typeID] = item;
    _items.push_back(std::move(item));
}

std::shared_ptr<Item> ItemManager::getItem(int64_t typeID) const {
    if (auto held = getMyItemByTypeID(typeID)) return held;
    return createItemByTypeID(typeID);
}

void ItemManager::updateMyItemCountByTypeID(int64_t typeID, int64_t delta) {
    auto held = getMyItemByTypeID(typeID);
    if (!held) return;
    held->AddCount(delta);
    // With 3 held, a delta of -3 gives 0 and the record goes. The find below compares pointers and
    // relies on the list holding the very record the map gave.
    if (held->getCount() > 0) return;
    _byId.erase(typeID);
    _items.erase(std::find(_items.begin(), _items.end(), held));
}

std::shared_ptr<Item> ItemManager::createItemByTypeID(int64_t typeID) const { return std::make_shared<Item>(typeID); }

std::optional<Json> ItemManager::getItemItem(int64_t typeID) const {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("item", Json(typeID));
}

void ItemManager::addItem(const std::shared_ptr<Item>& item) {
    if (!item || !item->getBase()) return;
    const int64_t typeID = rowId(*item);
    if (auto held = getMyItemByTypeID(typeID)) {
        held->AddCount(item->getCount());
        return;
    }
    // The caller's own object goes into the bag, so later count changes show through both
    // pointers.
    append(item, typeID);
}

std::shared_ptr<Item> ItemManager::addItemByID(int64_t typeID, int64_t n) {
    auto item = getMyItemByTypeID(typeID);
    if (item) {
        item->AddCount(n);
    } else if (n < 0) {
        // A cost of nothing held: no record is made to carry it, as the pet and awake-item
        // stores do.
        platform::Log::warning("item: {} of {} taken, none held", -n, typeID);
    } else {
        // An n of 0 comes here too and leaves a record with count 0.
        auto created = createItemByTypeID(typeID);
        if (created->getBase()) {
            created->AddCount(n);
            append(created, typeID);
            item = created;
        }
    }
    if (typeID == ITEM_CONSTELLATE_STAR && g_systemModelManager) g_systemModelManager->dispathRedPoint("constellation");
    if ((typeID == ITEM_JUNIOR_CALL || typeID == ITEM_MEDIUM_CALL) && g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", 700}});
    return item;
}

void ItemManager::setItemDB(const Json& itemDB) {
    if (!itemDB.is_object()) {
        platform::Log::info("ItemManager has no item");
        return;
    }
    _items.clear();
    _byId.clear();
    IdKeyedBlock::forEachCount(itemDB, [this](int64_t id, int64_t count) {
        auto item = createItemByTypeID(id);
        // The count is set first because addItem reads it when it joins a held record.
        item->setCount(count);
        addItem(item);
    });
}

bool ItemManager::isType(std::string_view type, const Item& item) const {
    // A record without a row gets kind 0, which matches no class.
    const int64_t kind = item.getBase() ? platform::JsonField::wholeOr(*item.getBase(), "itemType", 0) : 0;
    if (type == "stuff") return kind == 1;
    if (type == "box") return kind == 2;
    if (type == "pkg") return kind == 3;
    if (type == "case") return kind == 2 || kind == 3;
    if (type == "hp") return kind == 4;
    if (type == "mp") return kind == 5;
    if (type == "med") return kind == 4 || kind == 5;
    if (type == "other") return kind >= 10 && kind <= 17;
    return false;
}

const ItemManager::Energy* ItemManager::energyOf(int64_t itemType) {
    for (const Energy& energy : kEnergies)
        if (energy.itemType == itemType) return &energy;
    return nullptr;
}

int64_t ItemManager::energyRoom(const Energy& energy) {
    // Without a configured cap this is 0, so a role with 20 has a room of -20 and counts as full.
    const int64_t cap = g_clientDB ? g_clientDB->getCtrlWhole(energy.cap).value_or(0) : 0;
    const int64_t current =
        g_selfModel ? platform::JsonField::wholeOr(g_selfModel->getRoleVo(), energy.field, 0) : 0;
    return cap - current;
}
