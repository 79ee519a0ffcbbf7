/*
 * Shows a guild city's level, progress and bonuses, with a cell for each item that can be donated
 * to it. The constructor builds the cells once from the config tables, then calls updateView,
 * which later runs again on UPDATE_GUILD_ITEM_COUNT. GuildInfoCell sends that event after a
 * donation, so a change made through one cell comes back here as a redraw. Level and effects come
 * from the record held here, while the bar's percentage is asked of the guild manager by city id.
 */
#include "app/views/guild/GuildInfo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/guild/GuildInfoCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// The initialiser runs at program start and registers the opener, so the tip can be opened by
// name; its argument "a" is the city record.
const bool registered = [] {
    TipManager::setOpener(GuildInfo::NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<GuildInfo>(args.arg("a"));
    });
    return true;
}();

// City 3 at level 4 reads row 3004. An absent row becomes an empty object, whose fields then read
// as 0 or blank.
Json levelRow(int64_t cityID, int64_t level) {
    if (!g_clientDB) return Json::object();
    return g_clientDB->getBaseVoById("guildbuildlv", Json(cityID * 1000 + level)).value_or(Json::object());
}

// One bonus of a level row. An id of 0 or less means the row has no such bonus, and the name then
// stays empty.
struct Effect {
    int64_t id = 0;
    std::string name;
    double number = 0;
};

// k picks the column pair, so 2 reads buildEffectID2 and buildEffectNum2. If the effect type is
// not found, the id and raw number are kept without a name.
Effect effectOf(const Json& row, int k) {
    const std::string n = std::to_string(k);
    Effect e;
    e.id = JsonField::wholeOr(row, "buildEffectID" + n, 0);
    e.number = JsonField::numberOr(row, "buildEffectNum" + n, 0);
    if (e.id <= 0 || !g_clientDB) return e;
    const std::optional<Json> type = g_clientDB->getBaseVoById("effecttype", Json(e.id));
    if (!type) return e;
    // A stored 250 with descPercent 1 becomes 250 / 10000 * 100 = 2.5; without that mark the
    // number stays 250.
    if (const Json* desc = JsonField::find(*type, "descTxt")) e.name = texts::name(*desc);
    // Held in ten-thousandths and shown as a percentage.
    if (JsonField::wholeOr(*type, "descPercent", 0) == 1) e.number = e.number / 10000 * 100;
    return e;
}

}  // namespace

GuildInfo::Lines GuildInfo::effectLines(const Json& city) {
    const int64_t cityID = JsonField::wholeOr(city, "cityID", 0);
    const int64_t level = JsonField::wholeOr(city, "level", 0);
    const Json now = levelRow(cityID, level == 0 ? 1 : level);
    // Level 4 compares rows 4 and 5, and level 10 reads row 10 twice. Level 0 takes row 1 for
    // both, which is why the current line is replaced further down.
    const Json next = levelRow(cityID, level == 0 ? 1 : std::min(level + 1, kTopLevel));
    const Effect a = effectOf(now, 1), b = effectOf(now, 2);
    const Effect na = effectOf(next, 1), nb = effectOf(next, 2);
    Lines lines;
    if (a.id <= 0) {
        lines.current = texts::get(kTextNoneNow);
        lines.next = texts::get(kTextNoneNext);
        return lines;
    }
    // The current row alone picks the wording, and the next row's values are put into the matching
    // text. Two effects are tested first, whatever their ids; with one effect, id 50 takes the
    // plain text and id 51 the percent text.
    if (b.id > 0) {
        lines.current = texts::get(kTextTwoNow, a.name, a.number, b.name, b.number);
        lines.next = texts::get(kTextTwoNext, na.name, na.number, nb.name, nb.number);
    } else if (a.id > kPercentIds) {
        lines.current = texts::get(kTextPercentNow, a.name, a.number);
        lines.next = texts::get(kTextPercentNext, na.name, na.number);
    } else {
        lines.current = texts::get(kTextOneNow, a.name, a.number);
        lines.next = texts::get(kTextOneNext, na.name, na.number);
    }
    // Before the first level nothing holds yet: the next line tells what level 1 brings.
    if (level == 0) lines.current = texts::get(kTextNoneNow);
    // At the top level the next line would repeat the current row, so it is emptied and marked
    // hidden.
    if (level >= kTopLevel) {
        lines.next.clear();
        lines.showNext = false;
    }
    return lines;
}

std::vector<int64_t> GuildInfo::itemIds() {
    std::vector<int64_t> ids;
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName("guild_build_level_items") : nullptr;
    if (!row) return ids;
    const std::string value = JsonField::textOr(*row, "value", "");
    size_t from = 0;
    // The value is split at semicolons: "12;0;7" gives 12 and 7, since 0 is not a positive id. The
    // last piece has no semicolon, so its end is the text's length and from moves past it, which
    // ends the loop. Repeated ids are kept and get a cell each.
    while (from <= value.size()) {
        const size_t to = std::min(value.find(';', from), value.size());
        if (auto id = JsonField::wholeFromText(value.substr(from, to - from)); id && *id > 0) ids.push_back(*id);
        from = to + 1;
    }
    return ids;
}

GuildInfo::GuildInfo(const Json& city) : _record(std::make_unique<Json>(city.is_object() ? city : Json::object())) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    auto text = [&](const char* name) { return part<platform::ui::Text>(name); };
    if (auto l = text("lblTitle")) l->setString(texts::get(kTextTitle));
    if (auto l = text("lblCityID")) l->setString(std::to_string(JsonField::wholeOr(*_record, "cityID", 0)));
    for (const char* name : {"imgFlag1", "imgFlag2", "imgFlag3", "imgDestroy"})
        if (auto node = part(name)) node->setVisible(false);
    if (auto b = part<platform::ui::Button>("btnClose"))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    auto holder = part("nodeCells");
    const std::vector<int64_t> ids = itemIds();
    for (size_t k = 0; k < ids.size(); ++k) {
        const std::optional<Json> row = g_clientDB ? g_clientDB->getBaseVoById("item", Json(ids[k])) : std::nullopt;
        const Json* name = row ? JsonField::find(*row, "name") : nullptr;
        // An item with no config row still gets a cell, with blank texts and its id.
        const Json item = {{"itemName", name ? texts::name(*name) : std::string()},
                           {"itemInstruction", row ? JsonField::textOr(*row, "instruction", "") : std::string()},
                           {"itemID", ids[k]}};
        auto cell = platform::ui::create<GuildInfoCell>(*_record, item);
        cell->setName("GuildInfoCell" + std::to_string(k + 1));
        // Cells stand at heights 0, 127, 254 and so on, in the order of the list.
        cell->setPosition(platform::Vec2(0, kCellStep * static_cast<float>(k)));
        if (holder)
            holder->addChild(cell);
        else
            root->addChild(cell);
        _cells.push_back(cell);
    }
    // Drawn after the cells exist, because updateView may have to put them in their full-level
    // form.
    updateView();
    if (g_gameContext)
        keep(g_gameContext->addEvt(GUILD_MSG::UPDATE_GUILD_ITEM_COUNT, whileAlive([this](Json&) { updateView(); })));
}

GuildInfo::~GuildInfo() = default;

void GuildInfo::updateView() {
    const int64_t cityID = JsonField::wholeOr(*_record, "cityID", 0);
    // If the store has no record for the city, the last one known stays in use.
    if (g_guildManager)
        if (auto fresh = g_guildManager->getBuildInfo(cityID)) *_record = *fresh;
    const int64_t level = JsonField::wholeOr(*_record, "level", 0);
    const int64_t top = g_guildManager ? g_guildManager->getBuildMaxLevel(*_record) : 0;
    if (auto bar = part<platform::ui::LoadingBar>("barExp"))
        bar->setPercent(static_cast<float>(g_guildManager ? g_guildManager->getBuildExpPercent(cityID) : 0));
    auto text = [&](const char* name) { return part<platform::ui::Text>(name); };
    if (auto l = text("lblLevel")) l->setString("LV." + std::to_string(level) + "/" + std::to_string(top));
    const Lines lines = effectLines(*_record);
    if (auto l = text("lblCurrent")) l->setString(lines.current);
    if (auto l = text("lblNext")) {
        l->setString(lines.next);
        l->setVisible(lines.showNext);
    }
    // The guild manager decides when the city is full, not kTopLevel.
    if (g_guildManager && g_guildManager->isBuildMax(*_record))
        for (const auto& cell : _cells) cell->setBuildMax();
}
