/*
 * Works out how far one held press has got by reading the shared record and the item count and
 * adding its own counter, without writing to either. The first result other than Spent is stored
 * in _over, which ends the press.
 */
#include "app/views/battlePet/BattlePetRefinePress.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/BattlePet.h"
#include "data/Item.h"
#include "managers/BattlePetManager.h"
#include "managers/ItemManager.h"
#include "platform/core/JsonField.h"

using platform::JsonField;

BattlePetRefinePress::BattlePetRefinePress(std::shared_ptr<BattlePet> pet, int64_t stoneID)
    : _pet(std::move(pet)), _stoneID(stoneID), _stoneExp(BattlePetManager::getItemExp(stoneID)) {}

int64_t BattlePetRefinePress::shownExp() const {
    const platform::Json* refine = _pet ? JsonField::find(_pet->getData(), "refine") : nullptr;
    return (refine ? JsonField::wholeOr(*refine, "exp", 0) : 0) + pendingExp();
}

int64_t BattlePetRefinePress::missingExp() const {
    return _pet ? _pet->getRefineUpNeedExp(_pet->getRefineLevel() + 1) - pendingExp() : 0;
}

BattlePetRefinePress::Tick BattlePetRefinePress::tick() {
    if (_over) return *_over;
    const int64_t next = _pet ? _pet->getRefineLevel() + 1 : 0;
    const platform::Json* row = g_clientDB ? g_clientDB->table("animalrefinelevel").findById(next) : nullptr;
    if (!_pet || _pet->getLevel() < JsonField::wholeOr(row, "needLevel", 0)) return *(_over = Tick::LevelGate);
    auto held = g_itemManager ? g_itemManager->getItem(_stoneID) : nullptr;
    if ((held ? held->getCount() : 0) - _count <= 0) return *(_over = Tick::RanDry);
    // Taken before the count rises, so it excludes this stone. With 250 missing and 100 per stone,
    // the ticks see 250, 150 and 50; the third returns Completed with count 3.
    const int64_t missing = missingExp();
    ++_count;
    if (missing <= _stoneExp) return *(_over = Tick::Completed);
    return Tick::Spent;
}
