/*
 * Runs the arena screen from one server request: init() puts up the frame and panels and asks for
 * the data, and onData() fills the panels and builds the list from the arena manager. A tap on a
 * row goes through onChallenge() to fight(), or first to askMass() for a beaten-rank opponent, and
 * the reply to fight() opens the team's information or starts the battle. _battleStarted links the
 * last step to leaving, as it empties the way back.
 */
#include "app/views/arena/ArenaView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/BasePanelView.h"
#include "app/views/CityViewClass.h"
#include "app/views/arena/ArenaBtmInfo.h"
#include "app/views/arena/ArenaPlayerCell.h"
#include "app/views/arena/ArenaTopInfo.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ScrollView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Set for its side effect: the view is added to CityViewClass during static initialisation, before
// it can be asked for.
const bool registered = CityViewClass::add<ArenaView>();

// Reads a whole number from the control table, whether stored as a number or as text. A missing
// table, row or value gives 0, which makes a cost free and a level limit open to all.
int64_t control(const char* name) {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(name) : nullptr;
    if (!row) return 0;
    const Json* value = JsonField::find(*row, "value");
    if (!value) return 0;
    if (auto n = JsonField::whole(*value)) return *n;
    if (auto t = JsonField::text(*value)) return JsonField::wholeFromText(*t).value_or(0);
    return 0;
}

int64_t energy() { return g_selfModel ? g_selfModel->getMp() : 0; }

void quickBuyEnergy() {
    if (g_tipManager) g_tipManager->showEasyBuyTip(Json(ITEM_MP));
}

}  // namespace

ArenaView::ArenaView() { setName(VIEW); }
ArenaView::~ArenaView() = default;

void ArenaView::init() {
    CityViewClass::coverScreen(*this, kBackground);
    _frame = BasePanelView::create(nullptr, texts::get(kTextTitle));
    _frame->setReturnListener(whileAliveForLife([this] { onReturn(); }));
    addChild(_frame);

    // The frame is already added here, so the return button works even without a layout; the data
    // is then not requested.
    if (!hasLayout()) return;
    // The lists stand over the frame.
    root()->setLocalZOrder(1);
    _top = platform::ui::create<ArenaTopInfo>();
    if (auto panel = part("topPanel")) panel->addChild(_top);
    _btm = platform::ui::create<ArenaBtmInfo>();
    if (auto panel = part("btmPanel")) panel->addChild(_btm);

    if (g_svrManager)
        g_svrManager->s_httpRequest("GetArenaData", whileAlive([this](const Json&, const std::string&) { onData(); }));
}

void ArenaView::onEnter() {
    Node::onEnter();
    if (g_guideManager) g_guideManager->register_(kGuideView, shared_from_this());
}

void ArenaView::onExit() {
    if (g_guideManager) {
        g_guideManager->unregister(kGuideView);
        // The list exists only once the data has come, which may be after the player has left.
        if (_list) g_guideManager->unregister(kGuideList);
    }
    if (g_arenaManager) g_arenaManager->clear();
    Screen::onExit();
}

Json ArenaView::wayBackRecord() const {
    // A battle keeps its own way back.
    if (_battleStarted) return Json();
    return Json{{"folder", FOLDER}, {"view", VIEW}};
}

void ArenaView::onData() {
    if (!g_arenaManager) return;
    if (_top) _top->setData();
    if (_btm) _btm->refreshHonor();
    buildList();
    _built = true;

    // A better best rank since the last challenge started, in the rewarded places.
    const int64_t rank = g_arenaManager->getRank(), best = g_arenaManager->getTopRank();
    const int64_t saved = g_arenaManager->getOldTopRank();
    // A smaller rank is better: with 120 saved and a best of 95 the tip shows, given a current
    // rank from 1 to 4000. A 0 on any side means no rank to compare. Clearing the saved rank keeps
    // the next onData() from showing the tip again.
    if (rank > 0 && rank <= kLevelUpRank && saved > 0 && best > 0 && best < saved) {
        if (g_tipManager) g_tipManager->showTipLayer("ArenaLevelUp");
        g_arenaManager->clearOldRank();
    }
}

// With 10 rows and 4 shown, own row 5 gives 3, so rows 3 to 6 show and one stands below the own
// row. The last row has none below it: own row 10 gives 7. Results under 1 become 1.
int ArenaView::firstShownRow(int count, int own, int shown) {
    const int first = own == count ? count - shown + 1 : own - shown + 2;
    return std::max(1, first);
}

// Relies on onData() having checked g_arenaManager. A second call replaces the old list and its
// tutorial entry.
void ArenaView::buildList() {
    auto panel = part("listPanel");
    if (!panel) return;
    if (_list) {
        if (g_guideManager) g_guideManager->unregister(kGuideList);
        _list->removeFromParent();
    }
    _cells.clear();
    const auto players = g_arenaManager->getArenaPlayers();
    const platform::Size area = panel->getContentSize();
    _list = platform::ui::ScrollView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setBounceEnabled(true);
    _list->setClippingEnabled(true);
    _list->setContentSize(area);
    const int count = static_cast<int>(players.size());
    // The content is at least as high as the view, so a short list hangs from the top: two rows in
    // a height of 500 stand at y 350 and 200.
    const float inner = std::max(area.height, static_cast<float>(count) * kCellHeight);
    _list->setInnerContainerSize({area.width, inner});
    int own = 0;
    for (int i = 0; i < count; ++i) {
        auto cell = platform::ui::create<ArenaPlayerCell>(players[static_cast<size_t>(i)]);
        cell->setPosition(platform::Vec2(0, inner - static_cast<float>(i + 1) * kCellHeight));
        cell->setChallengeListener(whileAlive([this](int64_t id) { onChallenge(id); }));
        _list->getInnerContainer()->addChild(cell);
        _cells.push_back(cell);
        if (players[static_cast<size_t>(i)].type == ArenaPlayer::ArenaSelf) own = i + 1;
    }
    panel->addChild(_list);
    if (g_guideManager) g_guideManager->register_(kGuideList, _list);

    // Start where the player's own row shows with one row below it.
    const int shown = static_cast<int>(std::ceil(area.height / kCellHeight));
    const int first = own > 0 ? firstShownRow(count, own, shown) : 1;
    float y = area.height - inner + static_cast<float>(first - 1) * kCellHeight;
    // Rounding up the shown rows counts a partly visible one; this moves it to the top edge. For
    // height 500, 10 rows and first row 3, y is -700, then 100 more gives -600, and row 6 ends
    // flush with the bottom.
    if (first > 1) y += std::fmod(kCellHeight - std::fmod(area.height, kCellHeight), kCellHeight);
    _list->setInnerContainerPosition(platform::Vec2(0, std::min(0.f, y)));
}

void ArenaView::onChallenge(int64_t userid) {
    if (!g_arenaManager) return;
    const int64_t cost = control("arena_challenge_mp");
    if (energy() < cost) {
        quickBuyEnergy();
        return;
    }
    auto opponent = g_arenaManager->setCurOpponent(userid);
    if (!opponent) return;
    const int kind = opponent->type;
    if (kind == ArenaPlayer::ArenaLoser && g_selfModel &&
        g_selfModel->getLevel() >= control("arena_mass_challenge_level")) {
        askMass(userid);
        return;
    }
    fight(userid, kind);
}

void ArenaView::askMass(int64_t userid) {
    if (!g_tipManager) return;
    g_tipManager->showConfirm(
        whileAlive([this, userid](int button) {
            if (button == 1) {
                fight(userid, ArenaPlayer::ArenaLoser);
                return;
            }
            if (energy() < kMassFights * control("arena_challenge_mp")) {
                quickBuyEnergy();
                return;
            }
            if (!g_tipManager) return;
            TipManager::TipArgs args;
            args.data = std::make_shared<const Json>(Json{{"opponentID", userid}});
            g_tipManager->showTipLayer("ArenaMopup", std::move(args));
        }),
        texts::get(kTextMassTitle), Json(texts::get(kTextMassMessage)), texts::get(kTextOnce),
        texts::get(kTextFiveTimes));
}

void ArenaView::fight(int64_t userid, int kind) {
    if (!g_svrManager) return;
    // Both kinds send the same request; the kind is kept for the reply, where a top player's team
    // is only shown.
    const bool viewOnly = kind == ArenaPlayer::ArenaTop;
    g_svrManager->s_httpRequest(
        "QueryRoleDetailInfo",
        whileAlive([this, viewOnly](const Json& reply, const std::string&) {
            if (viewOnly) {
                if (g_tipManager) g_tipManager->showOpponentInfo(reply);
                return;
            }
            startChallenge(reply);
        }),
        Json{{"targetID", userid}});
}

void ArenaView::startChallenge(Json reply) {
    if (!reply.is_object()) return;
    // A missing or malformed baseInfo becomes an empty object, since value() below throws on
    // anything else.
    Json& base = reply["baseInfo"];
    if (!base.is_object()) base = Json::object();
    if (g_uiHelper) base["face"] = g_uiHelper->getFaceResByID(base.value("face", Json()));
    // Set before battleStart(), so a way back asked for during that call is already empty.
    _battleStarted = true;
    if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleArena, reply);
}

void ArenaView::onReturn() {
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "risk"}, {"view", "RiskView"}});
}
