/*
 * Joins an `equip` row to the server's state of the piece and works out effect, refine, star and
 * price values from the two at each call. Enhancement, refine, exp and owner sit in the inherited
 * state, while feeds and stars stay as JSON in the record's own data. Star figures come from the
 * equipstar rows of the piece, gathered afresh each time and sorted by star.
 */
#include "data/Equip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/ModelRevision.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

Equip::Equip(int64_t configId) {
    *_myData = {{"feeds", {{"gold", 0}, {"item", Json::array()}}},
                {"star", {{"exp", 0}, {"level", 0}, {"luck", 0}, {"time", 0}}}};
    takeBase("equip", configId);
}

void Equip::setData(int64_t serverId, const Json& piece) {
    if (!takeServerState(serverId, piece)) return;
    // Missing feeds keep the earlier ones, whereas a missing star entry clears the stars, so
    // getStarLevel then reads 0.
    if (piece.contains("feeds")) (*_myData)["feeds"] = piece["feeds"];
    (*_myData)["star"] = piece.contains("star") ? piece["star"] : Json::object();
}

void Equip::setFeeds(const Json& feeds) {
    (*_myData)["feeds"] = feeds;
    ModelRevision::bump();
}

int64_t Equip::getStarLevel() const {
    const Json* star = JsonField::find(*_myData, "star");
    return star ? JsonField::wholeOr(*star, "level", 0) : 0;
}

double Equip::rowNumber(const char* field) const { return JsonField::numberOr(_base.get(), field, 0); }

double Equip::getEffectValue(std::optional<int64_t> level) const {
    int64_t L = level.value_or(_state.enhance);
    if (auto roleMax = g_clientDB ? g_clientDB->getCtrlNumber("role_level_max") : std::nullopt)
        L = std::min<int64_t>(L, static_cast<int64_t>(std::floor(2 * *roleMax)));
    // The lower bound is applied last, so it wins over the cap. With a role_level_max of 100,
    // level 250 counts as 200 and level 0 as 1.
    L = std::max<int64_t>(L, 1);
    return rowNumber("effectValue1") + static_cast<double>(L - 1) * rowNumber("effectGrow1");
}

double Equip::getJinglianValue(std::optional<int64_t> refine, int n) const {
    return static_cast<double>(refine.value_or(_state.refine)) *
           rowNumber(n == 2 ? "refineEffectGrow2" : "refineEffectGrow1");
}

bool Equip::isStarAllowed() const {
    if (!g_systemModelManager) return false;
    auto state = g_systemModelManager->getSystemState("equip", SystemObject{_base.get(), getLevel()});
    if (!state) return false;
    const Json& entries = (*state)["entries"];
    // The star tab is the third entry of the state; a shorter list counts as not allowed.
    return entries.size() >= 3 && entries[2].value("can", false);
}

namespace {
// The equipStar rows of one equipment, by star.
std::map<int64_t, const Json*> starRows(int64_t equipId) {
    std::map<int64_t, const Json*> rows;
    if (!g_clientDB) return rows;
    g_clientDB->table("equipstar").forEachRow([&](const Json& row) {
        if (JsonField::wholeAt(row, "equipID") != equipId) return;
        // The map keeps pointers to the table's rows, not copies. When two rows name the same
        // star, emplace keeps the first.
        if (auto star = JsonField::wholeAt(row, "star")) rows.emplace(*star, &row);
    });
    return rows;
}
}  // namespace

int64_t Equip::getMaxStarLevel() const {
    if (!isStarAllowed()) return 0;
    auto rows = starRows(getConfigID());
    return rows.empty() ? 0 : rows.rbegin()->first;
}

std::optional<Equip::StarEffect> Equip::getStarEffect() const {
    auto rows = starRows(getConfigID());
    if (rows.empty()) return std::nullopt;
    int64_t level = getStarLevel();
    StarEffect result{0, 0};
    bool typed = false;
    for (auto& [star, row] : rows) {
        // The map runs in star order, so the first row above the piece's star ends the sum.
        if (star > level) break;
        result.value += JsonField::numberOr(*row, "effectExp", 0) + JsonField::numberOr(*row, "effectStar", 0);
        // The highest star reached names the effect type; a row without the field leaves the
        // previous type standing.
        result.effect = JsonField::wholeOr(*row, "effect", result.effect);
        typed = true;
    }
    // With star exp 30 and a next row of effectExp 50 and needExp 100, the progress adds floor(50
    // x 30 / 100) = 15. At the highest star there is no next row and nothing is added.
    if (auto next = rows.find(level + 1); next != rows.end()) {
        const Json& row = *next->second;
        double needExp = JsonField::numberOr(row, "needExp", 0);
        const Json* star = JsonField::find(*_myData, "star");
        double exp = star ? JsonField::numberOr(*star, "exp", 0) : 0;
        // A row that needs no experience has no progress to show.
        if (needExp > 0) result.value += std::floor(JsonField::numberOr(row, "effectExp", 0) * exp / needExp);
        // A piece below its first star has summed no row, so the type comes from the star it is
        // working toward.
        if (!typed) result.effect = JsonField::wholeOr(row, "effect", 0);
    }
    return result;
}

int64_t Equip::getPrice() const {
    int64_t gold = 0;
    if (const Json* feeds = JsonField::find(*_myData, "feeds")) gold = JsonField::wholeOr(*feeds, "gold", 0);
    return JsonField::wholeOr(_base.get(), "sellGold", 0) + gold;
}

bool Equip::isEnhanceMax() const {
    // Without a pet manager the limit is 0, and a piece at enhancement 1 already counts as full.
    int64_t top = g_petManager ? g_petManager->getMaxPetLevel() : 0;
    return _state.enhance >= 2 * top;
}
