/*
 * Resolves a fragment id such as 120005 to `animal` row 110005, with the count starting at 0.
 */
#include "data/BattlePetFragment.h"

#include <nlohmann/json.hpp>

BattlePetFragment::BattlePetFragment(int64_t id) : _animalId(110000 + id % 10000) {
    *_myData = {{"count", 0}};
    _isFragment = true;
    takeBase("animal", _animalId);
}
