/*
 * Shows one monster group of a guild copy map, with its rewards and remaining life, and leads on
 * to the fight or the team arrangement. The constructor fills the dialog from the map's row and
 * the guild manager's records. onFight then either asks the server to begin or, with no challenges
 * left, offers to buy some. Map, group and row are fixed at construction and passed on to the
 * battle or the arrangement; only the challenge count is redrawn later.
 */
#include "app/views/guild/GuildTip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/views/guild/GuildChallengeBuy.h"
#include "app/views/guild/GuildPress.h"
#include "config/Captions.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "data/Pet.h"
#include "managers/GuildManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {
// The lambda runs at static initialisation to register the opener under its name. A missing or
// unreadable `b` opens group 1.
const bool registered = [] {
    TipManager::setOpener("GuildTip", [](const TipManager::TipArgs& args) {
        return std::make_shared<GuildTip>(args.arg("a"), static_cast<int>(JsonField::whole(args.arg("b")).value_or(1)));
    });
    return true;
}();
// The width as drawn, scale included, and 0 for a missing node.
float widthOf(const std::shared_ptr<platform::Node>& node) {
    return node ? node->getContentSize().width * node->getScaleX() : 0;
}
}  // namespace

// A row that is not an object becomes an empty one, so the lookups below find nothing instead of
// failing. The group is held to 1 to 3 (0 becomes 1, 7 becomes 3), which keeps the index into
// kCamps in range.
GuildTip::GuildTip(const Json& row, int group)
    : _row(std::make_unique<Json>(row.is_object() ? row : Json::object())), _group(std::clamp(group, 1, 3)) {
    _mapID = JsonField::wholeOr(*_row, "id", 0);
    if (!loadContent(kLayout)) return;
    const std::string g = std::to_string(_group);
    setText("lblTitle", texts::name(_row->value("group" + g + "name", Json())));
    if (auto camp = part<platform::ui::ImageView>("imgCamp"))
        camp->loadTexture(kCamps[_group - 1]);
    setText("lblSay", texts::name(_row->value("group" + g + "say", Json())));
    setText("lblKillReward", "+" + JsonField::shownTextAt(*_row, "killRewardExp"));
    setText("lblFix1", texts::get(kTextKillReward));
    setText("lblFix2", texts::get(kTextAttackReward));
    setText("lblFix3", texts::get(kTextLife));
    setText("lblFix4", texts::get(kTextExperience));
    setText("lblAttack", texts::caption(kTextContribution) +
                                   JsonField::shownTextAt(*_row, "attRewardContriMin") + "-" +
                                   JsonField::shownTextAt(*_row, "attRewardContriMax"));
    setText("lblKillText", texts::get(kTextKillBonus));
    setText("lblKillContri", JsonField::shownTextAt(*_row, "killRewardContri") + ")");
    // The kill line's three pieces, centred together.
    auto a = part("lblKillText"), b = part("imgContri"), c = part("lblKillContri");
    if (a && b && c) {
        // Half the free width goes to the left, plus a shift of 23. If the line were 300 wide and
        // the pieces 80, 30 and 50, they would start at 93, 173 and 203. The left-middle anchor
        // set below makes x each piece's left edge.
        float x = (kLineWidth - widthOf(a) - widthOf(b) - widthOf(c)) / 2 + 23;
        for (const auto& piece : {a, b, c}) {
            piece->setAnchorPoint(platform::Vec2(0, 0.5f));
            piece->setPosition(platform::Vec2(x, piece->getPosition().y));
            x += widthOf(piece);
        }
    }

    // Life: a passed map shows its groups whole.
    const int64_t full = g_guildManager ? static_cast<int64_t>(std::floor(g_guildManager->getMonsterHpValue(_mapID, _group))) : 0;
    const auto record = g_guildManager ? g_guildManager->getSvrMapDataById(_mapID) : std::nullopt;
    int64_t left = full;
    // `left` keeps the full value for a passed map; otherwise it comes from the life the server
    // reported, rounded down like the full value.
    if (!(record && JsonField::wholeOr(*record, "win", 0) == 1) && g_guildManager)
        left = static_cast<int64_t>(std::floor(g_guildManager->getSvrMonsterHpvalue(_mapID, _group)));
    setText("lblHp", std::to_string(left) + "/" + std::to_string(full));
    // Capped at 1 so the bar cannot outgrow its frame. A full life of 0 counts as a whole bar,
    // which avoids the division.
    const double share = full > 0 ? std::min(1.0, static_cast<double>(left) / static_cast<double>(full)) : 1.0;
    if (auto bar = part("imgHp")) {
        // Both branches draw the bar at share times kHpWidth. At 0.05 it keeps its full content
        // size and is scaled; at 0.5 the content itself is set to half the width.
        if (share < 0.1) {
            bar->setContentSize(platform::Size(kHpWidth, kHpHeight));
            bar->setScaleX(static_cast<float>(share));
        } else {
            bar->setContentSize(platform::Size(kHpWidth * static_cast<float>(share), kHpHeight));
        }
    }

    if (auto fight = part<platform::ui::Button>("btnFight")) fight->setTitleText(texts::get(kTextFight));
    if (auto team = part<platform::ui::Button>("btnTeam")) team->setTitleText(texts::get(kTextTeam));
    GuildPress::attach(part("btnFight"), kGrow, whileAliveForLife([this] { onFight(); }));
    GuildPress::attach(part("btnTeam"), kGrow, whileAliveForLife([this] { onTeam(); }));
    if (auto close = part<platform::ui::Button>("btnX"))
        close->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { hide(); }));
    refreshChallenges();
}


void GuildTip::refreshChallenges() {
    const int64_t left = g_guildManager ? g_guildManager->getTotalChallegeNum() : 0;
    setText("lblChallenge", texts::get(kTextChallenges) + std::to_string(left));
}

void GuildTip::onFight() {
    if (!g_guildManager || !g_svrManager) return;
    // With none left, the purchase offer takes the place of the begin request.
    if (g_guildManager->getTotalChallegeNum() <= 0) return buy();
    // Copied into the callback, which therefore needs no access to the dialog's members when the
    // reply arrives.
    const int64_t mapID = _mapID;
    const int group = _group;
    const Json row = *_row;
    // A refused begin ends in the request path: nothing is saved, the dialog stays.
    g_svrManager->s_httpRequest("GuildCopyAttackBegin", whileAlive([mapID, group, row](const Json&, const std::string&) {
        // Map and group are saved before the battle starts, so they are already on record when it
        // runs.
        if (g_guildManager) g_guildManager->saveFightInfo({{"fightId", mapID}, {"fighttype", group}});
        if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleGuild, row);
    }), Json{{"mapID", mapID}, {"sceneID", group}});
}

// Gives the offer two callbacks: one closes this dialog, the other redraws the count and sends
// ALLIANCEDB_LEFTNUM so that listeners elsewhere can follow.
void GuildTip::buy() {
    GuildChallengeBuy::offer(scope(), kTextLimit, kTextAsk, [this] { hide(); }, [this] {
        refreshChallenges();
        if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", GUILD_MSG::ALLIANCEDB_LEFTNUM}});
    });
}

void GuildTip::onTeam() {
    if (!g_guildManager || !g_tipManager) return;
    // The row and group are stored first because the arrangement dialog is given only the pets and
    // the word "guild".
    g_guildManager->setDataBeforeArrange(*_row, _group);
    Json pets = Json::array();
    // Null entries are skipped, and without a pet manager the arrangement opens with an empty
    // list.
    if (g_petManager)
        for (const auto& pet : g_petManager->getTeamPetList())
            if (pet) pets.push_back(pet->getID());
    g_tipManager->showArrangeTeamTip(pets, true, "guild");
    hide();
}
