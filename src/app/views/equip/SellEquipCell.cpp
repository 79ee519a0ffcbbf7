/*
 * Builds one row of the equipment sale from a piece and lays out its stars. create is the way in:
 * it stores the piece and position, then runs init, fill and updSelect in that order, so the
 * content is written after the base cell has been set up.
 */
#include "app/views/equip/SellEquipCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Equip.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Sprite.h"

using platform::Json;

std::shared_ptr<SellEquipCell> SellEquipCell::create(std::shared_ptr<Equip> piece, int position, bool selected) {
    auto cell = std::make_shared<SellEquipCell>();
    cell->_piece = std::move(piece);
    cell->_index = position;
    cell->init();
    cell->fill();
    cell->updSelect(selected);
    return cell;
}

void SellEquipCell::fill() {
    // A cell without a piece is still returned by create, just with nothing filled in.
    if (!_piece) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    fillGear(row, _piece->getEnhance(), _piece->getRefine(), texts::get(kTextRefine, _piece->getRefine()),
             _piece->getPrice());
    // One star per star level, at most five, centred over the icon.
    if (auto stars = part("starPanel")) {
        const int64_t shown = std::min<int64_t>(_piece->getStarLevel(), kMostStars);
        stars->setVisible(shown > 0);
        const float step = 22;
        const float width = stars->getContentSize().width;
        for (int k = 1; k <= kMostStars; ++k)
            if (auto star = stars->findByName("star" + std::to_string(k))) {
                star->setVisible(k <= shown);
                star->setScale(0.3f);
                // Spreads the shown stars evenly around the middle. With a width of 110 and three
                // shown, they land at 33, 55 and 77; with two, at 44 and 66.
                star->setPositionX(width / 2 + (static_cast<float>(k) - (static_cast<float>(shown) + 1) / 2) * step);
            }
    }
}

void SellEquipCell::btnIconClick() {
    // When the swallow layer reports false, the tap is dropped and no detail opens.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_tipManager && _piece) g_tipManager->showIconClick(_piece, 2);
}
