/*
 * Shows the defence of the guild city selected on the map and starts an attack on it. The
 * constructor copies the city from the guild manager's selection and draws everything from that
 * copy, so later changes to the selection don't reach an open dialog. onFight gives the same copy
 * back to the manager as the build to fight, asks the server for the battle and starts it from the
 * reply.
 */
#include "app/views/guild/GuildDefend.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/views/TipClass.h"
#include "app/views/guild/GuildDefendCell.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = TipClass::add<GuildDefend>(GuildDefend::NAME);

// A city without map data, or without a total in it, counts as having no strength left.
double strengthLeft(const Json& city) {
    const Json* map = JsonField::find(city, "map");
    return map ? JsonField::numberOr(*map, "monsterTotalHP", 0) : 0;
}
}  // namespace

// The share is a percentage: 3000 left of 4000 gives 75. Full strength that is missing, zero or
// negative gives no value instead of a division by zero, and callers must then show no bar.
std::optional<double> GuildDefend::strengthShare(const Json& city) {
    const double full = JsonField::numberOr(city, "hp", 0);
    if (!(full > 0)) return std::nullopt;
    return strengthLeft(city) / full * 100;
}

bool GuildDefend::isEnemyCity(const Json& city) {
    if (!g_guildManager) return false;
    const Json enemy = g_guildManager->readSelBuildData("enemySID");
    const auto sid = JsonField::whole(enemy);
    // The first test keeps an absent enemy id from counting as a match with a city that has no
    // sid.
    return sid && JsonField::wholeAt(city, "sid") == sid;
}

GuildDefend::GuildDefend() : _city(std::make_unique<Json>(Json::object())) {
    setName(NAME);
    if (g_guildManager) {
        const Json city = g_guildManager->readSelBuildData("cityData");
        // Anything but an object is passed over, and the city stays the empty object set above;
        // the dialog then shows city 0 and no strength.
        if (city.is_object()) *_city = city;
    }
    auto root = loadContent(kLayout);
    if (!root) return;
    auto text = [&](const char* name) { return part<platform::ui::Text>(name); };
    if (auto l = text("lblTitle")) l->setString(texts::get(kTextTitle));
    for (const char* name : {"imgFlag1", "imgFlag2", "imgFlag3", "imgDestroy"})
        if (auto node = part(name)) node->setVisible(false);
    if (auto l = text("lblCityID")) l->setString(std::to_string(JsonField::wholeOr(*_city, "cityID", 0)));
    const auto share = strengthShare(*_city);
    // The bar, its background and the text depend on the same share, so they appear or vanish
    // together.
    if (auto bar = part<platform::ui::LoadingBar>("barHp")) {
        bar->setVisible(share.has_value());
        if (share) bar->setPercent(static_cast<float>(*share));
    }
    if (auto back = part("imgHpBg")) back->setVisible(share.has_value());
    if (auto l = text("lblHp")) {
        l->setVisible(share.has_value());
        if (share) l->setString(texts::get(kTextStrength, *share));
    }
    if (auto b = part<platform::ui::Button>("btnClose"))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    auto holder = part("nodeCells");
    for (int p = 1; p <= kPositions; ++p) {
        auto cell = platform::ui::create<GuildDefendCell>(p);
        // Position 1 sits at 0 and each later one a step lower, so position 3 is two steps down.
        cell->setPosition(platform::Vec2(0, -kCellStep * static_cast<float>(p - 1)));
        (holder ? holder : root)->addChild(cell);
        _cells.push_back(cell);
    }
    const bool fighting = g_guildManager && g_guildManager->getBattleStatus() == GUILD_BATTLE_STATUS::kBattle;
    if (auto b = part<platform::ui::Button>("btnFight")) {
        // The button is offered only for the enemy's city during the battle phase. If that city
        // has no strength left it stays visible but disabled. Both are judged once, when the
        // dialog is built.
        const bool offered = isEnemyCity(*_city) && fighting;
        b->setVisible(offered);
        b->setTouchEnabled(offered);
        b->setTitleText(texts::get(kTextFight));
        if (offered) {
            b->setEnabled(strengthLeft(*_city) != 0);
            b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onFight(); }));
        }
    }
}

GuildDefend::~GuildDefend() = default;

void GuildDefend::onFight() {
    if (!g_guildManager) return;
    // A missing number of attacks counts as 0, so the fight is refused and nothing is sent.
    if (JsonField::wholeOr(g_guildManager->getAllianceFight(), "battleNum", 0) < 1) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoAttacks));
        return;
    }
    g_guildManager->setBuildFightData(*_city);
    if (!g_svrManager) return;
    const int64_t cityID = JsonField::wholeOr(*_city, "cityID", 0);
    // The city id is captured by value, so the reply doesn't need the dialog's copy of the city.
    g_svrManager->s_httpRequest("AllianceBattle", whileAlive([cityID](const Json& reply, const std::string&) {
                                    // A reply that isn't an object is replaced by an empty one,
                                    // because a list or a number couldn't take the cityID key.
                                    Json msg = reply.is_object() ? reply : Json::object();
                                    msg["cityID"] = cityID;
                                    // The message is stored before the battle starts, so whatever
                                    // battleStart runs can already read it.
                                    if (g_guildManager) g_guildManager->writeSelBuildData("battleMsg", msg);
                                    if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleGuildFight, msg);
                                }),
                                Json{{"cityID", cityID}});
}
