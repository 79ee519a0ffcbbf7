/*
 * Draws one city and lays whole maps of them out. fillMap() creates a widget per city record,
 * init() wires touch and store events, and updateView() copies the newest record from the guild
 * store into the widget before drawing from it. Flags go another way: they are drawn once at init
 * and afterwards changed by single defend events. A tap refreshes first and then branches on built
 * state and mode.
 */
#include "app/views/guild/GuildBuild.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/views/guild/GuildPress.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// Entries that are not whole numbers become 0 instead of being skipped, so parallel lists keep
// matching indexes.
std::vector<int64_t> wholeList(const Json* list) {
    std::vector<int64_t> out;
    if (!list || !list->is_array()) return out;
    for (const Json& v : *list) out.push_back(JsonField::whole(v).value_or(0));
    return out;
}

}  // namespace

// `index` is the key in the city list and selects the prerequisites; `cityID` comes from the
// record and is used for store lookups, events and requests. A record that is no object is
// replaced by an empty one, which reads as an unbuilt city.
GuildBuild::GuildBuild(int64_t index, const Json& record, int side, int mode, bool scouted)
    : _index(index),
      _cityID(JsonField::wholeOr(record, "cityID", 0)),
      _side(side),
      _mode(mode),
      _scouted(scouted),
      _record(std::make_unique<Json>(record.is_object() ? record : Json::object())) {
    setName("GuildBuild");
}

GuildBuild::~GuildBuild() = default;

std::shared_ptr<platform::ui::ImageView> GuildBuild::flag(int position) const {
    return part<platform::ui::ImageView>("imgFlag" + std::to_string(position));
}

void GuildBuild::init() {
    if (!hasLayout()) return;
    if (auto image = part<Widget>("imgBuild")) {
        makePressable(image, whileAlive([this] { onTap(); }), false);
        image->setOpacity(0);
        image->runAction(platform::FadeIn::create(kFadeSeconds));
    }
    updateView();
    // updateView() must come first, since drawFlags() reads the record it has just refreshed.
    if (_mode == kWar) drawFlags();
    if (g_gameContext) {
        // The kept registrations tie both subscriptions to this widget. A count event redraws the
        // city, a defend event touches a single flag.
        keep(g_gameContext->addEvt(GUILD_MSG::UPDATE_GUILD_ITEM_COUNT, whileAlive([this](Json&) { updateView(); })));
        keep(g_gameContext->addEvt(GUILD_MSG::UPDATE_GUILD_DEFEND_FLAG,
                                   whileAlive([this](Json& event) { updateDefendFlag(event); })));
    }
}

std::optional<int64_t> GuildBuild::strengthPercent(const Json& city) {
    const double full = JsonField::numberOr(city, "hp", 0);
    // Written as a negated comparison so that a NaN is turned away along with 0 and negatives
    // before the division.
    if (!(full > 0)) return std::nullopt;
    const Json* map = JsonField::find(city, "map");
    const double left = map ? JsonField::numberOr(*map, "monsterTotalHP", 0) : 0;
    // Rounding up keeps a barely standing city above 0: 1 left of 1000 is 0.1 and shows as 1, so 0
    // means nothing is left.
    const double percent = std::ceil(left / full * 100);
    return percent < 0 ? 0 : static_cast<int64_t>(percent);
}

void GuildBuild::updateView() {
    if (g_guildManager) {
        auto fresh = _scouted ? g_guildManager->getRecceBuildInfo(_cityID) : g_guildManager->getBuildInfo(_cityID);
        // When the store has no entry for the city, the last known record stays in use.
        if (fresh) *_record = *fresh;
    }
    const bool built = JsonField::wholeOr(*_record, "state", 0) != 0;
    auto image = part<platform::ui::ImageView>("imgBuild");
    if (image) image->loadTexture(built ? kBuiltImage : kUnbuiltImage);
    auto bar = part<platform::ui::LoadingBar>("barValue");
    auto barBack = part("imgBarBg");
    auto label = part<platform::ui::Text>("lblValue");
    auto destroyed = part("imgDestroy");
    // Hidden on every redraw and shown again only at 0 per cent, so the mark does not outlast a
    // city's recovery.
    if (destroyed) destroyed->setVisible(false);
    bool showBar = built;
    if (built && _mode == kTerritory) {
        const int64_t level = JsonField::wholeOr(*_record, "level", 0);
        const int64_t top = g_guildManager ? g_guildManager->getBuildMaxLevel(*_record) : 0;
        const Json* next = nullptr;
        // Level rows are keyed by city times 1000 plus level; city 3 at level 4 looks up 3005, the
        // row of its next level.
        std::optional<Json> row =
            g_clientDB ? g_clientDB->getBaseVoById("guildbuildlv", Json(_cityID * 1000 + level + 1)) : std::nullopt;
        if (row) next = &*row;
        double percent = 100;
        if (next) {
            const double need = JsonField::numberOr(*next, "nextLevelExp", 0);
            // Rounded down, so the bar is not full before the level is earned: 150 of 400 gives
            // 37. It stays at 100 when there is no next row or the row needs no experience, and
            // surplus experience is capped there too.
            percent = need > 0 ? std::min(100.0, std::floor(JsonField::numberOr(*_record, "exp", 0) / need * 100)) : 100;
        }
        if (bar) bar->setPercent(static_cast<float>(percent));
        if (label) label->setString("LV." + std::to_string(level) + "/" + std::to_string(top));
    } else if (built && _mode == kWar) {
        const auto percent = strengthPercent(*_record);
        showBar = percent.has_value();
        if (percent) {
            if (bar) bar->setPercent(static_cast<float>(*percent));
            if (label) label->setString(texts::get(kTextStrength, *percent));
            if (destroyed) destroyed->setVisible(*percent == 0);
        }
    }
    if (bar) bar->setVisible(showBar);
    if (barBack) barBack->setVisible(showBar);
    if (label) label->setVisible(showBar);
    // Only hides flags. On a built war city they are left alone, so a redraw keeps what
    // drawFlags() and defend events have set.
    if (_mode != kWar || !built)
        for (int n = 1; n <= kPositions; ++n)
            if (auto f = flag(n)) f->setVisible(false);
}

void GuildBuild::drawFlags() {
    const bool built = JsonField::wholeOr(*_record, "state", 0) != 0;
    const Json* flags = JsonField::find(*_record, "dFlag");
    for (int n = 1; n <= kPositions; ++n) {
        auto f = flag(n);
        if (!f) continue;
        const std::string key = std::to_string(n);
        // A position is held when its `role_id1` to `role_id3` field is not 0; `dFlag`, keyed by
        // the same number as text, then picks the own flag if its entry is 1.
        const bool held = built && JsonField::wholeOr(*_record, "role_id" + key, 0) != 0;
        f->setVisible(held);
        if (!held) continue;
        const bool own = flags && flags->is_object() && JsonField::wholeOr(*flags, key, 0) == 1;
        f->loadTexture(own ? kOwnFlag : kOtherFlag);
    }
}

void GuildBuild::updateDefendFlag(const Json& event) {
    const Json* params = JsonField::find(event, "params");
    if (!params || JsonField::wholeOr(*params, "cityID", 0) != _cityID) return;
    const int64_t position = JsonField::wholeOr(*params, "defendPos", 0);
    // The range check runs on the 64-bit value, before it is narrowed to int for the part's name.
    if (position < 1 || position > kPositions) return;
    if (auto f = flag(static_cast<int>(position))) {
        f->loadTexture(kOwnFlag);
        f->setVisible(true);
    }
}

std::optional<std::string> GuildBuild::prerequisiteText(int64_t index) {
    const std::optional<Json> row = g_clientDB ? g_clientDB->getBaseVoById("guildbuild", Json(index)) : std::nullopt;
    if (!row) return std::nullopt;
    const std::vector<int64_t> ids = wholeList(JsonField::find(*row, "needBuildID"));
    std::vector<int64_t> levels = wholeList(JsonField::find(*row, "needBuildLevel"));
    // Brings the levels to the number of ids, filling with 0, so that the fixed indexes below stay
    // inside both lists.
    levels.resize(ids.size(), 0);
    switch (ids.size()) {
        case 1: return texts::get(kTextNeedOne, ids[0], levels[0]);
        // The texts take all the ids first and then all the levels, not pairs.
        case 2: return texts::get(kTextNeedTwo, ids[0], ids[1], levels[0], levels[1]);
        case 3: return texts::get(kTextNeedThree, ids[0], ids[1], ids[2], levels[0], levels[1], levels[2]);
        default: return std::nullopt;
    }
}

void GuildBuild::onTap() {
    // Refreshing first makes the branches below act on the stored state rather than on what was
    // last drawn.
    updateView();
    if (JsonField::wholeOr(*_record, "state", 0) == 0) {
        if (auto text = prerequisiteText(_index); text && g_tipManager) g_tipManager->flyMsg(*text);
        return;
    }
    if (_mode == kTerritory) {
        if (g_tipManager) g_tipManager->showTipLayerWithParam("GuildInfo", *_record);
        return;
    }
    if (!g_svrManager) return;
    // The reply arrives later, so the callback carries its own copy of the record; the dialog gets
    // the city as it was when tapped, even if the widget has been redrawn since.
    const Json city = *_record;
    g_svrManager->s_httpRequest("AllianceDefendInfo", whileAlive([city](const Json& reply, const std::string&) {
                                    if (!g_guildManager) return;
                                    g_guildManager->writeSelBuildData("citySide", 1);
                                    g_guildManager->writeSelBuildData("cityData", city);
                                    // The selection is written in full before the dialog is
                                    // opened. A reply without a garrison stores an empty object,
                                    // which replaces the one of an earlier city.
                                    const Json* garrison = JsonField::find(reply, "defendInfo");
                                    g_guildManager->writeSelBuildData("defendInfo",
                                                                      garrison ? *garrison : Json::object());
                                    if (g_tipManager) g_tipManager->showTipLayer("GuildDefend");
                                }),
                                Json{{"cityID", _cityID}, {"sid", JsonField::wholeOr(city, "sid", 0)}});
}

void GuildBuild::makePressable(const std::shared_ptr<Widget>& widget, std::function<void()> action, bool clickSound) {
    GuildPress::attach(widget, kPressScale, std::move(action), 0, false, clickSound);
}

float GuildBuild::mapHeight(size_t cities, float screenHeight) {
    // Five cities need 300 + 1000 + 130 = 1430; a taller screen wins, so the map always fills it.
    const float height = 300 + 200 * static_cast<float>(cities) + 130;
    return std::max(height, screenHeight);
}

float GuildBuild::cityX(int64_t k) {
    // Adding 3 before the second remainder keeps negative numbers in 0 to 2. Cities 1, 2 and 3
    // stand at x 200, 350 and 500, and city 4 is back at 200.
    switch (((k % 3) + 3) % 3) {
        case 1: return 200;
        case 2: return 350;
        default: return 500;
    }
}

std::vector<std::shared_ptr<GuildBuild>> GuildBuild::fillMap(platform::ui::ScrollView& view, const Json& cities,
                                                             int mode, bool scouted) {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    view.setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    view.setBounceEnabled(false);
    view.setContentSize(screen);
    auto inner = view.getInnerContainer();
    // Clears the tiles and cities of an earlier fill, so the same view can be filled again.
    if (inner) inner->removeAllChildren();
    const size_t n = cities.is_object() ? cities.size() : 0;
    const float height = mapHeight(n, screen.height);
    view.setInnerContainerSize({kMapWidth, height});
    std::vector<std::shared_ptr<GuildBuild>> made;
    if (!inner) return made;
    // Rounded up so that the last tile covers the rest: a height of 1430 takes two tiles, with
    // their top edges at 1430 and 294, the second running past the bottom.
    const int tiles = static_cast<int>(std::ceil(height / kTileHeight));
    for (int i = 1; i <= tiles; ++i) {
        auto tile = platform::ui::ImageView::create(i == 1 ? kFirstTile : kOtherTile);
        tile->setName("imgTile" + std::to_string(i));
        tile->setAnchorPoint(platform::Vec2(0, 1));
        tile->setPosition(platform::Vec2(0, height - kTileHeight * static_cast<float>(i - 1)));
        inner->addChild(tile, 0);
    }
    if (n == 0) {
        view.jumpToTop();
        return made;
    }
    for (auto it = cities.begin(); it != cities.end(); ++it) {
        // Keys that are not whole numbers and values that are not objects are skipped, though they
        // have already counted toward the map's height.
        const auto k = JsonField::wholeFromText(it.key());
        if (!k || !it.value().is_object()) continue;
        auto widget = platform::ui::create<GuildBuild>(*k, it.value(), 1, mode, scouted);
        widget->setName("GuildBuild" + std::to_string(*k));
        // Placed by its number, not by its turn in the loop, so a gap in the numbering leaves a
        // gap on the map. At height 1430 city 1 is at y 1030 and city 5 at 230.
        widget->setPosition(platform::Vec2(cityX(*k), height - 200 * static_cast<float>(*k) - 200));
        inner->addChild(widget, 1);
        made.push_back(widget);
    }
    view.jumpToTop();
    return made;
}
