/*
 * Fills the top panel once from the guild manager's records and lays the city map beneath it.
 * After that only the contribution line changes: each honour event adds to a running gain, and the
 * line is redrawn as the starting total plus that gain. The buttons just hand over to the tip or
 * scene manager.
 */
#include "app/views/guild/GuildTerritoryInfoView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/CityViewClass.h"
#include "app/views/guild/GuildBuild.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// Registers the view at static initialisation, so that it can be opened by folder and name.
const bool registered = CityViewClass::add<GuildTerritoryInfoView>();

}  // namespace

GuildTerritoryInfoView::GuildTerritoryInfoView() { setName(VIEW); }
GuildTerritoryInfoView::~GuildTerritoryInfoView() = default;

void GuildTerritoryInfoView::init() {
    // Without the layout neither the map nor the honour listener is set up.
    if (!hasLayout()) return;
    // Lifts the panel above the map, which is added at order 0.
    root()->setLocalZOrder(1);
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    auto button = [this](const char* name) { return part<platform::ui::Button>(name); };
    // Without a guild manager the records are empty: numbers read as 0 and the guild's name as
    // empty text.
    const Json base = g_guildManager ? g_guildManager->getBaseInfo() : Json::object();
    const Json self = g_guildManager ? g_guildManager->getSelfInfo() : Json::object();
    const Json score = g_guildManager ? g_guildManager->getRoleScore() : Json();
    _totalHonour = JsonField::wholeOr(self, "total_honor", 0);
    setText("lblRoleScore", texts::get(kTextRoleScore, JsonField::whole(score).value_or(0)));
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblGuildName", JsonField::textOr(base, "alliance_name", ""));
    if (auto l = text("lblBattleScore"))
        l->setString(texts::get(kTextBattleScore, JsonField::wholeOr(base, "battle_score", 0)));
    drawHonour();
    if (auto b = button("btnHelp")) b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onHelp(); }));
    if (auto b = button("btnBack")) b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onBack(); }));
    if (auto b = button("btnRank")) {
        b->setTitleText(texts::get(kTextRanking));
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onRank(); }));
    }

    _map = platform::ui::ScrollView::create();
    _map->setName("mapView");
    addChild(_map, 0);
    _buildings = GuildBuild::fillMap(*_map, g_guildManager ? g_guildManager->getCityInfo() : Json::object(),
                                     GuildBuild::kTerritory, false);
    // The registration is handed to keep(), which ties the listening to the view.
    if (g_gameContext)
        keep(g_gameContext->addEvt(GUILD_MSG::UPDATE_GUILD_HONOR, whileAlive([this](Json& e) { onHonour(e); })));
}

// _totalHonour is read once in init and not changed afterwards. With 500 at the start and
// donations of 30 and 20, the line shows 550.
void GuildTerritoryInfoView::drawHonour() {
    setText("lblHonour", texts::get(kTextHonour, _totalHonour + _gained));
}

void GuildTerritoryInfoView::onHonour(const Json& event) {
    const Json* param = JsonField::find(event, "param");
    // An event without `param`, or without a whole `honor` in it, adds 0.
    _gained += param ? JsonField::wholeOr(*param, "honor", 0) : 0;
    drawHonour();
}

void GuildTerritoryInfoView::onHelp() {
    if (g_tipManager) g_tipManager->showTipLayer("GuildBattleHelpTip");
}

void GuildTerritoryInfoView::onRank() {
    if (g_tipManager) g_tipManager->showTipLayer("GuildRegister");
}

void GuildTerritoryInfoView::onBack() {
    if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "GuildMainView"}});
}
