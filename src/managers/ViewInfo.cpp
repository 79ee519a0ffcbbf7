/*
 * Keeps the views in two forms: the fixed rows of kRows, and a JSON table filled from them that
 * setViewInfo() can add to. A lookup by name reads only the JSON table, so it sees replaced rows.
 * A lookup by id searches kRows first and turns to the JSON table when no fixed row matches. The
 * two can therefore give different answers for one view, and a change to an id has to keep both
 * paths in mind.
 */
#include "managers/ViewInfo.h"

#include <nlohmann/json.hpp>

#include "engine/DebugLog.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

using platform::Json;

// Null until something assigns it, so it has to be set before a lookup goes through it.
std::unique_ptr<ViewInfo> g_viewInfo;

namespace {

// One fixed view. Every row gives the first seven fields; the last two keep their defaults except
// in a pop-up's row. The strings are literals, so the pointers stay valid for the whole run.
struct Row {
    const char* folder;
    int folderId;
    const char* view;
    int id;
    const char* header;
    const char* headerStyle;
    const char* footerStyle;
    // A view that opens as a pop-up: 1 a layout panel on the tips layer, named by `panel`.
    int viewType = 0;
    // Read only when viewType is not 0, so a row that sets one must set both: a JSON string cannot
    // be built from a null pointer.
    const char* panel = nullptr;
};

// In table order: the first row of an id wins a lookup by id.
constexpr Row kRows[] = {
    {"main", 1, "MainView", 100, "header", "in", "in"},
    {"genius", 2, "GeniusView", 200, "header3", "show", "show"},
    {"genius", 2, "FuncsView", 210, "header3", "show", "show"},
    {"genius", 2, "GradeFunc", 210, "header3", "show", "show"},
    {"genius", 2, "SellHeroView", 220, "header3", "show", "hide"},
    {"genius", 2, "ChosExp", 230, "header3", "show", "hide"},
    {"genius", 2, "ChosGradePet", 230, "header3", "show", "hide"},
    {"equip", 3, "EquipView", 300, "header3", "show", "show"},
    {"equip", 3, "FuncsView", 310, "header3", "show", "show"},
    {"equip", 3, "SellEquipView", 320, "header3", "show", "hide"},
    {"holy", 4, "HolyView", 400, "header3", "show", "show"},
    {"holy", 4, "FuncsView", 410, "header3", "show", "show"},
    {"holy", 4, "RobHolyView", 420, "header6", "show", "show"},
    {"holy", 4, "SellHolyView", 430, "header3", "show", "hide"},
    {"holy", 4, "ChosExp", 440, "header3", "show", "hide"},
    {"holy", 4, "RobHolyListView", 450, "header6", "show", "show"},
    {"team", 5, "TeamView", 500, "header1", "hide", "show"},
    {"bag", 8, "BagView", 800, "header1", "show", "show"},
    {"level", 6, "LevelMainView", 600, "header1", "show", "show"},
    {"level", 6, "DungeonView", 601, "header1", "show", "show"},
    {"level", 6, "LevelView", 610, "header1", "show", "hide"},
    {"mall", 7, "ShopView", 700, "header4", "show", "show"},
    {"elite", 62, "EliteView", 620, "header1", "show", "hide"},
    {"dungeon", 20, "DungeonGuanKaView", 2000, "header3", "show", "hide"},
    {"battle", 55, "BattleView", 5500, "header", "in", "in"},
    {"shop", 56, "NewShopView", 5600, "header4", "show", "show"},
    {"shop", 56, "NewShopView", 1450, "header4", "show", "show"},
    {"shop", 56, "PetShopView", 1410, "header4", "show", "show"},
    {"shop", 56, "AwakeShopView", 1420, "header4", "show", "show"},
    {"shop", 56, "BattlePetShopView", 1430, "header4", "show", "show"},
    {"l_City", 26, "awardCenter", 2600, "", "show", "show", 1, "l_City.awardCenter"},
    {"transform", 51, "TransformView", 5100, "header3", "show", "show"},
    {"transform", 51, "TransformSelectSource", 5110, "header3", "show", "hide"},
    {"transform", 51, "TransformSelectTarget", 5120, "header3", "show", "hide"},
    {"risk", 9, "RiskView", 900, "header1", "show", "show"},
    {"mijing", 53, "MiJingMainView", 5300, "header3", "show", "hide"},
    {"battlePet", 52, "BattlePetView", 5200, "header3", "show", "show"},
    {"battlePet", 52, "BattlePetFuncs", 5210, "header3", "show", "show"},
    {"expedition", 13, "ExpeditionView", 1300, "header3", "show", "hide"},
    {"battlePet", 52, "BattlePetChosExp", 5220, "header3", "show", "hide"},
    {"arena", 12, "ArenaView", 1200, "header1", "show", "hide"},
    {"corsair", 16, "CorsairView", 1600, "header1", "show", "hide"},
    {"sacred", 54, "SacredView", 5400, "header1", "show", "hide"},
    {"sacred", 54, "SacredBattleView", 5410, "header1", "hide", "hide"},
    {"mineBase", 40, "MineBaseView", 4000, "header1", "show", "hide"},
    {"mineBase", 40, "MineBaseUpdate", 4010, "header1", "show", "hide"},
    {"mineBase", 40, "MineBaseShow", 4020, "header1", "show", "hide"},
    {"mineBase", 40, "MineBaseSelectPet", 4030, "header1", "show", "hide"},
    {"corsair", 16, "CorsairBossView", 1620, "header1", "show", "hide"},
    {"guild", 29, "GuildMainView", 2900, "header1", "show", "hide"},
    {"guild", 29, "GuildDonate", 2910, "header1", "show", "hide"},
    {"guild", 29, "GuildShopView", 2920, "header1", "show", "hide"},
    {"guild", 29, "GuildCopy", 2930, "header1", "show", "hide"},
    {"guild", 29, "GuildApplyView", 2960, "header1", "show", "hide"},
    {"guild", 29, "GuildInfoView", 2970, "header1", "show", "hide"},
    {"league", 37, "LeagueView", 3700, "header1", "show", "hide"},
    {"league", 37, "LeaguePointRaceView", 3720, "header1", "show", "hide"},
    {"fashions", 41, "FashionMainView", 4100, "header1", "show", "hide"},
    {"energy", 38, "EnergyView", 3800, "header1", "show", "hide"},
    {"constellation", 10, "constellationView", 1000, "header1", "show", "hide"},
    {"title", 39, "TitleView", 3900, "header1", "show", "hide"},
    {"guild", 29, "GuildCopyType", 2932, "header1", "show", "hide"},
    {"guild", 29, "GuildBaoZangLayer", 2933, "header1", "show", "hide"},
    {"guild", 29, "GuildBattleInfoView", 2940, "header1", "show", "hide"},
    {"guild", 29, "GuildTerritoryInfoView", 2950, "header1", "show", "hide"},
    {"league", 37, "LeagueShopView", 3710, "header1", "show", "hide"},
    // The currency shops of the arena, the expedition, the sacred lobby and the pirates.
    {"arena", 12, "ArenaShopView", 1210, "header1", "show", "hide"},
    {"shop", 56, "EquipShopView", 1400, "header1", "show", "hide"},
    {"shop", 56, "SacredShopView", 1440, "header1", "show", "hide"},
    {"corsair", 16, "CorsairShopView", 1610, "header1", "show", "hide"},
    {"poprank", 28, "PopRankView", 2800, "header1", "show", "show"},
    // The more menu's VIP gifts (2300) open the hub; it stands before 1800 so that the hub's
    // own row keeps its id when looked up by name.
    {"activity", 18, "ActivityView", 2300, "header1", "show", "hide"},
    // 1800 and its sub-entries 1801 to 1806 (the tab names the activity to open on).
    {"activity", 18, "ActivityView", 1800, "header1", "show", "hide"},
    {"friend", 15, "FriendView", 1500, "header1", "show", "show"},
    // The mail box: no control opens it yet; the row waits for its entry.
    {"mail", 31, "MailView", 3100, "header1", "show", "show"},
};

}  // namespace

// Fills the JSON table in row order. Where a folder and view name come twice, the later row
// replaces the earlier: NewShopView in shop is written with 5600 and then 1450, so by name it has
// 1450, while a lookup by either id still leads to it.
ViewInfo::ViewInfo() : _table(std::make_unique<Json>(Json::object())) {
    for (const Row& row : kRows) {
        Json& folder = (*_table)[row.folder];
        folder["id"] = row.folderId;
        folder["views"][row.view] = {{"id", row.id},
                                     {"header", row.header},
                                     {"headerStyle", row.headerStyle},
                                     {"footerStyle", row.footerStyle}};
        // An ordinary view gets no viewType key at all, rather than one holding 0.
        if (row.viewType != 0) {
            Json& entry = folder["views"][row.view];
            entry["viewType"] = row.viewType;
            entry["view"] = row.panel;
        }
    }
    // Features that open as dialogs over the view shown.
    setViewInfo("setting", "SysSetting", {{"id", 2400}, {"viewType", 2}, {"view", "SysSetting"}});
    (*_table)["setting"]["id"] = 24;
}

// Defined here, where the full JSON header is included, because destroying _table needs the
// complete Json type.
ViewInfo::~ViewInfo() = default;

// Stores the whole row in place of an earlier one, without merging keys. It writes no folder id,
// which is why the constructor sets the one of "setting" separately. kRows is untouched, so an id
// listed there still leads to its fixed row.
void ViewInfo::setViewInfo(const std::string& folder, const std::string& view, const Json& row) {
    // Input without a name or that is no JSON object is dropped silently and leaves the table as
    // it was.
    if (folder.empty() || view.empty() || !row.is_object()) return;
    (*_table)[folder]["views"][view] = row;
}

// Hands out a copy, so changes to it do not reach the table; setViewInfo() stores them.
std::optional<Json> ViewInfo::getViewInfo(const std::string& folder, const std::string& view) const {
    auto it = _table->find(folder);
    if (folder.empty() || it == _table->end()) {
        platform::Log::warning("warning!!  can not find folder:{}", folder.empty() ? "empty" : folder);
        return std::nullopt;
    }
    // The constructor and setViewInfo() both give a folder its "views" object when they make it,
    // and this line counts on that.
    const Json& views = (*it)["views"];
    auto row = views.find(view);
    if (row == views.end()) {
        platform::Log::warning("warning!!  can not find view:{}.{}", folder, view);
        return std::nullopt;
    }
    return *row;
}

// Splits the id into a base and a tab, then looks for the row of the base. 1803 gives base 1800
// and tab 3, hence ActivityView. 601 gives base 600 and tab 1, hence LevelMainView and not
// DungeonView, whose own id is 601.
std::optional<ViewInfo::ViewByID> ViewInfo::getViewInfoByID(int id) const {
    const int base = id / 10 * 10;
    const int tab = id % 10;
    DebugLog::log("view id " + std::to_string(id) + " tab " + std::to_string(tab) + " base " + std::to_string(base));
    // Table order, not the order the folders are kept in.
    for (const Row& row : kRows)
        if (row.id == base) return ViewByID{row.folder, row.view, tab};
    // Then the rows features added (the dialogs of system ids among them).
    for (const auto& [folder, entry] : _table->items())
        if (const Json* views = entry.is_object() && entry.contains("views") ? &entry["views"] : nullptr)
            for (const auto& [view, row] : views->items())
                if (platform::JsonField::wholeAt(row, "id") == base) return ViewByID{folder, view, tab};
    return std::nullopt;
}
