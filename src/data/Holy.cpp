/*
 * Joins a `holy` row to the server's state of the relic and derives its effect, purify, food and
 * sale values. The food and sale values share one sum, the exp already put into the relic, and
 * differ only in the row field added to it.
 */
#include "data/Holy.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/ModelRevision.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {
constexpr int64_t kHighestEffectLevel = 300;
}

Holy::Holy(int64_t configId) {
    *_myData = {{"feeds", {{"gold", 0}, {"item", Json::array()}}}};
    takeBase("holy", configId);
}

void Holy::setData(int64_t serverId, const Json& relic) { takeServerState(serverId, relic); }

double Holy::getEffectValue(std::optional<int64_t> level, int n) const {
    int64_t L = std::clamp<int64_t>(level.value_or(_state.enhance), 1, kHighestEffectLevel);
    double value = JsonField::numberOr(_base.get(), n == 2 ? "effectValue2" : "effectValue1", 0);
    double grow = JsonField::numberOr(_base.get(), n == 2 ? "effectGrow2" : "effectGrow1", 0);
    return value + static_cast<double>(L - 1) * grow;
}

double Holy::getPurifyValue(std::optional<int64_t> refine, int n) const {
    return static_cast<double>(refine.value_or(_state.refine)) *
           JsonField::numberOr(_base.get(), n == 2 ? "refineEffectGrow2" : "refineEffectGrow1", 0);
}

int64_t Holy::spentExp() const {
    int64_t sum = _state.exp;
    if (!g_clientDB) return sum;
    // The relic's quality picks the column: quality 4 reads needExp4.
    const std::string field = "needExp" + std::to_string(JsonField::wholeOr(_base.get(), "quality", 0));
    const ConfigTable& levels = g_clientDB->table("holyLevel");
    // The levels the table has rows for, however high the server's number.
    const int64_t last = std::min(_state.enhance - 1, levels.largestWholeKey().value_or(0) - 1);
    // Row i + 1 holds the exp of level i. At enhancement 4 the loop adds rows 2, 3 and 4; if the
    // table ends at row 3, it stops there. An empty table makes the limit negative and adds
    // nothing.
    for (int64_t i = 1; i <= last; ++i) sum += JsonField::wholeOr(levels.findById(i + 1), field, 0);
    return sum;
}

int64_t Holy::getOfferExp() const { return JsonField::wholeOr(_base.get(), "expSupport", 0) + spentExp(); }
int64_t Holy::getPrice() const { return JsonField::wholeOr(_base.get(), "sellGold", 0) + spentExp(); }

std::vector<Json> Holy::getSkills() const {
    std::vector<Json> skills;
    // A relic without a row has configuration id 0, which must not be matched against the table.
    if (!g_clientDB || !_base) return skills;
    int64_t id = getConfigID();
    g_clientDB->table("holyskill").forEachRow([&](const Json& row) {
        if (JsonField::wholeAt(row, "holyId") == id) skills.push_back(row);
    });
    // The stable sort keeps skills of the same refine level in table order.
    std::stable_sort(skills.begin(), skills.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "holyRefineLevel", 0) < JsonField::numberOr(b, "holyRefineLevel", 0);
    });
    return skills;
}
