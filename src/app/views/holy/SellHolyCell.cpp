/*
 * Builds one row of the relic sale: create stores the relic and its position before init and fill
 * run, since fill reads the relic, and sets the selected mark last.
 */
#include "app/views/holy/SellHolyCell.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/TipManager.h"

using platform::Json;

std::shared_ptr<SellHolyCell> SellHolyCell::create(std::shared_ptr<Holy> relic, int position, bool selected) {
    auto cell = std::make_shared<SellHolyCell>();
    cell->_relic = std::move(relic);
    cell->_index = position;
    cell->init();
    cell->fill();
    cell->updSelect(selected);
    return cell;
}

void SellHolyCell::fill() {
    if (!_relic) return;
    // A relic without a base record passes an empty object, so a null base is not dereferenced.
    const Json row = _relic->getBase() ? *_relic->getBase() : Json::object();
    fillGear(row, _relic->getEnhance(), _relic->getRefine(),
             std::to_string(_relic->getRefine()) + texts::get(kTextRefine), _relic->getPrice());
}

// The relic's page of the detail browser, without the double-tap guard.
void SellHolyCell::btnIconClick() {
    if (g_tipManager && _relic) g_tipManager->showIconClick(_relic, 3);
}
