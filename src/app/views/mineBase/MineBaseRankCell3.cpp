/*
 * Draws one row of the total board from a copied entry, leaving the shared player part to
 * drawPlayer and adding the two counts itself.
 */
#include "app/views/mineBase/MineBaseRankCell3.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

MineBaseRankCell3::MineBaseRankCell3(const Json& entry) : _entry(std::make_unique<Json>(entry)) { setName("MineBaseRankCell3"); }
MineBaseRankCell3::~MineBaseRankCell3() = default;

void MineBaseRankCell3::init() {
    if (!hasLayout()) return;
    const Json& entry = *_entry;
    // A missing face reads as 1, and a face of 9 is turned into 1 before drawing.
    drawPlayer(entry, shownFace(JsonField::wholeOr(entry, "face", 1)));
    setText("lblMines", texts::get(kTextMines, JsonField::wholeOr(entry, "MineNum", 0)));
    setText("lblPets", texts::get(kTextPets, JsonField::wholeOr(entry, "petNum", 0)));
}
