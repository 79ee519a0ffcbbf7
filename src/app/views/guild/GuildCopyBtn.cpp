/*
 * Shows one group's boss on a map and opens its tip when pressed. `setUIData` picks the group and
 * its pictures, and `setData` then looks up that group's record to draw either the fallen state or
 * the progress bar. `choose` looks the record up again by map id, so a press follows the manager's
 * data at that moment and not what was last drawn.
 */
#include "app/views/guild/GuildCopyBtn.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "launcher/ServerClock.h"
#include "managers/GuildManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
void load(const std::shared_ptr<platform::Node>& node, const char* image) {
    if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(node)) picture->loadTexture(image);
}
// Groups are keyed by their number as text, so group 2 is under "2". An entry that is not an
// object counts as absent.
const Json* groupOf(const Json& record, int group) {
    const Json* entry = JsonField::find(record, std::to_string(group).c_str());
    return entry && entry->is_object() ? entry : nullptr;
}
}  // namespace

GuildCopyBtn::GuildCopyBtn() : _row(std::make_unique<Json>(Json::object())) {
    setName("GuildCopyBtn");
}

void GuildCopyBtn::init() {
    if (!hasLayout()) return;
    if (auto boss = part("imgBoss")) boss->setScale(kBossScale);
    // The pressed size is passed as a ratio to the resting scale set just above, as the picture is
    // not at scale 1 in general.
    GuildPress::attach(part("imgBoss"), kBossPressed / kBossScale, whileAliveForLife([this] { choose(); }));
}

void GuildCopyBtn::setUIData(int group) {
    // Keeps the picture index below within 0 to 2: a group of 0 becomes 1, and 5 becomes 3.
    // `setData` and `choose` read `_group`, so this has to run before them.
    _group = std::clamp(group, 1, 3);
    const size_t at = static_cast<size_t>(_group - 1);
    load(part("imgCamp"), kCamps[at]);
    load(part("imgTitle"), kTitles[at]);
    load(part("imgBoss"), kBosses[at]);
    load(part("imgSoldier"), kSoldiers[at]);
}

void GuildCopyBtn::setData(const Json& row) {
    *_row = row;
    const int64_t mapID = JsonField::wholeOr(row, "id", 0);
    const Json* scene = g_guildManager ? JsonField::find(g_guildManager->getClickCellMapData(), "mapSceneData") : nullptr;
    const Json* entry = scene ? groupOf(*scene, _group) : nullptr;
    // Either the whole map's win or this group's own win marks the boss as fallen. The first can
    // hold with no entry for the group, which is why the killer's name below may be blank.
    _killed = scene && scene->is_object() &&
              (JsonField::wholeOr(*scene, "win", 0) == 1 || (entry && JsonField::wholeOr(*entry, "win", 0) == 1));
    // Each part is set both ways, so the button can go from fallen back to standing when it is
    // given another row.
    for (const char* name : {"imgCamp", "imgSoldier"})
        if (auto node = part(name)) node->setVisible(!_killed);
    for (const char* name : {"imgKilled", "lblKilled", "lblKillName"})
        if (auto node = part(name)) node->setVisible(_killed);
    for (const char* name : {"imgBarBg", "imgBar", "imgMarker"})
        if (auto node = part(name)) node->setVisible(!_killed);
    if (auto boss = part("imgBoss"))
        boss->setProgram(_killed ? platform::Program::Grey : platform::Program::Normal, true);
    if (_killed) {
        setText("lblKilled", texts::get(kTextFallen));
        setText("lblKillName", entry ? JsonField::textOr(*entry, "killName", "") : "");
        return;
    }
    // The clamp keeps the bar within its frame: a share of 0.25 gives a quarter of `kBarWidth`,
    // and 1.3 gives the full width. Without a manager the bar is full.
    const double share = g_guildManager ? std::clamp(g_guildManager->getProgressByIdAndType(mapID, _group), 0.0, 1.0) : 1;
    if (auto bar = part("imgBar")) bar->setContentSize(platform::Size(kBarWidth * static_cast<float>(share), kBarHeight));
}

void GuildCopyBtn::choose() {
    const int64_t mapID = JsonField::wholeOr(*_row, "id", 0);
    // Kept in a local because `entry` points into it and is read afterwards.
    const auto record = g_guildManager ? g_guildManager->getSvrMapDataById(mapID) : std::nullopt;
    const Json* entry = record ? groupOf(*record, _group) : nullptr;
    // Checked before the hours, so a fallen boss gives its own message even while the copy is
    // closed.
    if (entry && JsonField::wholeOr(*entry, "win", 0) == 1) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextAlreadyFallen));
        return;
    }
    if (lazy::isInTodayTimeSlot(lazy::nowServerTime(), 22, 24, ServerClock::utcOffsetSeconds())) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextClosed));
        return;
    }
    // The tip gets the row and the group by position, in this order.
    if (g_tipManager) g_tipManager->showTipLayerWithParams("GuildTip", Json::array({*_row, _group}));
}
