/*
 * Merges the rows of the piraterankreward table into bands and lists one cell per band. init()
 * does all of it once: it groups the rows by first place, then walks the groups to create the
 * cells.
 */
#include "app/views/corsair/CorsairRewRank.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/corsair/CorsairRewCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

CorsairRewRank::~CorsairRewRank() = default;

void CorsairRewRank::init() {
    setName("CorsairRewRank");
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    const char* heads[] = {"lblHead1", "lblHead2", "lblHead3", "lblHead4"};
    for (size_t i = 0; i < 4; ++i)
        setText(heads[i], texts::get(kTextHeads[i]));

    // The bands by their first place: the last place and the row of each type.
    struct Band {
        int64_t rankMax = 0;
        Json feat, damage;
    };
    std::map<int64_t, Band> bands;
    if (g_clientDB)
        if (const ConfigTable* table = g_clientDB->findTable("piraterankreward"))
            table->forEachRow([&bands](const Json& row) {
                // The first row with a given rankMin creates the band, later ones join it, and the
                // map's key order gives the rising list.
                Band& band = bands[JsonField::wholeOr(row, "rankMin", 0)];
                // The wider end wins: a feat row 4 to 10 and a damage row 4 to 20 make one band
                // 4~20. Type 2 fills damage, other types fill feat, and a later row of the same
                // kind replaces the earlier one.
                band.rankMax = std::max(band.rankMax, JsonField::wholeOr(row, "rankMax", 0));
                (JsonField::wholeOr(row, "type", 0) == 2 ? band.damage : band.feat) = row;
            });
    auto holder = part("listHolder");
    if (!holder) return;
    auto list = platform::ui::ListView::create();
    list->setName("bandList");
    list->setContentSize(holder->getContentSize());
    holder->addChild(list);
    for (const auto& [min, band] : bands) {
        // The cell count before the push is this row's index, from 0.
        auto cell = platform::ui::create<CorsairRewCell>(min, band.rankMax, band.feat, band.damage, _cells.size());
        list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
    list->doLayout();
}
