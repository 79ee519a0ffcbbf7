/*
 * Replays a battle script on a field between two rows of heads. receive() checks and copies the
 * script, sorts the roles into two lists by room, fills the rows and calls startRound(), which
 * checks the next duel and hands it to playRound(). That one sets delayed calls for the steps of
 * the duel; the last stores the duel and calls startRound() again, until the duels run out or one
 * fails checkDuel(), and onEnd() opens the detail. Two soldier figures serve all the duels, and
 * the look-ups lead from a role id to its room, soldier and head.
 */
#include "app/views/sacred/SacredBattleView.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/components/RichLabel.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "platform/anim/Armature.h"
#include "app/utility/lazy.h"
#include "app/views/sacred/BattleVSView.h"
#include "app/views/sacred/SacredBattleDetail.h"
#include "app/views/sacred/c_SacredIcon.h"
#include "app/views/sacred/c_SacredSoldier.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<SacredBattleView>();

// The "not found" value of the look-ups that return a reference; checkDuel() recognises it by
// is_null().
const Json kNone;

// A role id of the script (a number or its text) as the key of `roleDB`.
std::optional<std::string> keyOf(const Json& id) {
    // Text is taken as it is and a whole number is printed, so 7 and "7" give the same key.
    // Anything else has no key.
    if (id.is_string()) return id.get<std::string>();
    if (auto n = JsonField::whole(id)) return std::to_string(*n);
    return std::nullopt;
}

// Ids without a key match nothing, not even each other, so a missing winner is not taken for a
// fighter with a missing id.
bool sameId(const Json& a, const Json& b) {
    auto x = keyOf(a), y = keyOf(b);
    return x && y && *x == *y;
}

int64_t kills(const Json& record) { return JsonField::wholeOr(record, "kills", 0); }

platform::Vec2 point(const float (&p)[2]) { return platform::Vec2(p[0], p[1]); }

}  // namespace

// A null _lastRound means that no duel has been played yet; jumpToPos() then lets both soldiers
// walk in.
SacredBattleView::SacredBattleView() : _data(std::make_unique<Json>()), _lastRound(std::make_unique<Json>()) {
    setName(VIEW);
}
SacredBattleView::~SacredBattleView() = default;

// Row and slot count from 1, the vectors from 0. Out of range gives null, also while the rows are
// still empty, so callers must test the result.
std::shared_ptr<c_SacredIcon> SacredBattleView::head(int row, int slot) const {
    if (row < 1 || row > 2 || slot < 1 || slot > static_cast<int>(_heads[row - 1].size())) return nullptr;
    return _heads[row - 1][slot - 1];
}

// Builds what the replay works on: ten heads, two hidden soldiers and the buttons. receive()
// relies on these being there, as it fills the heads and starts the first duel straight away.
void SacredBattleView::init() {
    // The view is the screen's size.
    setContentSize(platform::Director::getInstance().getVisibleSize());
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    for (int row = 1; row <= 2; ++row)
        for (int slot = 1; slot <= 5; ++slot) {
            const std::string at = std::to_string(row) + "_" + std::to_string(slot);
            auto icon = platform::ui::create<c_SacredIcon>();
            if (auto holder = part("icon" + at)) holder->addChild(icon);
            // Tapping a head does nothing.
            icon->setButtonEnabled(false);
            // Stored even when the layout has no holder for it, so that slot - 1 remains the right
            // index for the heads that follow.
            _heads[row - 1].push_back(icon);
            setText("lblPowerCap" + at, texts::get(kTextPower));
            setText("lblLevelCap" + at, texts::get(kTextLevel));
        }
    _own = platform::ui::create<c_SacredSoldier>();
    _own->setName("ownSoldier");
    _other = platform::ui::create<c_SacredSoldier>();
    _other->setName("otherSoldier");
    // The soldiers are children of the field itself, with the own one in front (2 over 1) where
    // they overlap at the clash. The layout's two holders are only hidden.
    if (auto field = part("nodeField")) {
        for (const char* holder : {"nodeOwnSoldier", "nodeOtherSoldier"})
            show(holder, false);
        field->addChild(_own, 2);
        field->addChild(_other, 1);
    }
    _own->setVisible(false);
    _other->setVisible(false);

    // Ties a button to an action on this view. whileAlive wraps the handler because it holds a
    // bare `this`; a button the layout lacks is passed over.
    auto wire = [this](const char* name, auto action) {
        if (auto button = part<platform::ui::Button>(name))
            button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnFold1", [](SacredBattleView& v) { v.toggleFold(1); });
    wire("btnFold2", [](SacredBattleView& v) { v.toggleFold(2); });
    if (auto help = part<platform::ui::Button>("btnHelp")) {
        lazy::scaleBtn(help, 1.1f);
        help->addClickEventListener(whileAlive([](platform::ui::Widget*) {
            if (!g_tipManager) return;
            // Titles and bodies are matched by position, so kHelpTitles and kHelpBodies must keep
            // the same length and order.
            Json titles = Json::array(), bodies = Json::array();
            for (int id : kHelpTitles) titles.push_back(texts::get(id));
            for (int id : kHelpBodies) bodies.push_back(texts::get(id));
            g_tipManager->showNewHelp(titles, bodies);
        }));
    }
    // The clouds part once over the screen as the view opens.
    if (auto clouds = getAnim("scene", "eft_ui_33", {}, true)) {
        const platform::Size size = getContentSize();
        clouds->setPosition(platform::Vec2(size.width / 2, size.height / 2));
        addChild(clouds, kCloudDepth);
    }
}

// _folded is true while the panel is shown, so the first call for a row opens its panel and the
// next one closes it.
void SacredBattleView::toggleFold(int row) {
    if (row < 1 || row > 2) return;
    const bool open = !_folded[row - 1];
    _folded[row - 1] = open;
    const std::string n = std::to_string(row);
    show("panelFold" + n, open);
    // Row 1's arrow turns to 270 when open, row 2's to 90.
    if (auto arrow = part("imgArrow" + n)) arrow->setRotation(row == 1 ? (open ? 270 : 90) : (open ? 90 : 270));
}

// Checks the script before anything is stored, so a bad one leaves the members untouched. The
// order after that matters: the look-ups read _data and _roomid, and the heads need their data
// before the first duel plays on them.
void SacredBattleView::receive(const Json& params) {
    const Json* script = JsonField::find(params, "data");
    const Json* roles = script ? JsonField::find(*script, "roleDB") : nullptr;
    const Json* rounds = script ? JsonField::find(*script, "rounds") : nullptr;
    if (!roles || !roles->is_object() || !rounds || !rounds->is_array()) {
        platform::Log::warning("sacred: a battle script without roles or rounds goes back to the lobby");
        // The change of view clears the tips layer: the message comes after it.
        if (g_sceneManager) g_sceneManager->changeViewBySysID(kLobby);
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBadScript));
        return;
    }
    *_data = *script;
    // Must be set before the roles are sorted, and it decides the side of each fighter for the
    // whole replay.
    _roomid = g_sacredManager ? g_sacredManager->getOwnRoom() : 0;
    for (auto it = roles->begin(); it != roles->end(); ++it) {
        if (!it.value().is_object()) continue;
        const bool own = JsonField::wholeOr(it.value(), "roomid", 0) == _roomid;
        // The index is the head row less 1: the other room goes to list 0 for row 1, the own room
        // to list 1 for row 2.
        _lists[own ? 1 : 0].push_back(it.value());
    }
    // The sort is stable, so roles sharing a slot keep their order in `roleDB`.
    for (auto& list : _lists)
        std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
            return JsonField::wholeOr(a, "slot", 0) < JsonField::wholeOr(b, "slot", 0);
        });
    fillRows();
    startRound();
}

// Heads are chosen by the entry's own slot, not by its place in the list, so a gap in the slots
// leaves that head without data. If two entries share a slot, the later one's power and level stay
// on show.
void SacredBattleView::fillRows() {
    for (int row = 1; row <= 2; ++row)
        for (const Json& entry : _lists[row - 1]) {
            const int64_t slot = JsonField::wholeOr(entry, "slot", 0);
            if (slot < 1 || slot > 5) continue;
            if (auto icon = head(row, static_cast<int>(slot))) icon->setData(entry);
            const std::string at = std::to_string(row) + "_" + std::to_string(slot);
            auto set = [this](const std::string& name, int64_t value) {
                if (auto label = part<platform::ui::Text>(name.c_str()))
                    label->setString(lazy::intToString(static_cast<double>(value)));
            };
            set("lblPower" + at, JsonField::wholeOr(entry, "power", 0));
            set("lblLevel" + at, JsonField::wholeOr(entry, "level", 0));
        }
}

// The result points into _data, so it holds while the script is unchanged. An id without a key, an
// unknown role and an entry that is not an object all give the null kNone.
const Json& SacredBattleView::getRoleInfo(const Json& roleId) const {
    auto key = keyOf(roleId);
    const Json* roles = JsonField::find(*_data, "roleDB");
    if (!key || !roles || !roles->is_object()) return kNone;
    const Json* entry = JsonField::find(*roles, *key);
    return entry && entry->is_object() ? *entry : kNone;
}

bool SacredBattleView::isOwnRole(const Json& roleId) const {
    return JsonField::wholeOr(getRoleInfo(roleId), "roomid", 0) == _roomid;
}

// One figure stands for all the fighters of a room in turn, so the id only decides the side;
// jumpToPos() gives the figure the fighter's data.
std::shared_ptr<c_SacredSoldier> SacredBattleView::getSoldier(const Json& roleId) const {
    return isOwnRole(roleId) ? _own : _other;
}

// A role without a slot counts as slot 0, for which head() gives null.
std::shared_ptr<c_SacredIcon> SacredBattleView::getIcon(const Json& roleId) const {
    const int64_t slot = JsonField::wholeOr(getRoleInfo(roleId), "slot", 0);
    return head(isOwnRole(roleId) ? 2 : 1, static_cast<int>(slot));
}

// Only the attacker's room is looked at; the defender is taken to be of the other room. If the
// attacker is the own room's, side 1 gives the attacker and side 2 the defender. If not, side 1
// gives the defender, and side 2 the attacker because both halves of the comparison are false.
const Json& SacredBattleView::getSoldierRoundInfo(const Json& duel, int side) const {
    const Json* atker = JsonField::find(duel, "atker");
    const Json* defer = JsonField::find(duel, "defer");
    if (!atker || !defer) return kNone;
    const bool atkerOwn = isOwnRole(atker->value("role_id", Json()));
    return (side == 1) == atkerOwn ? *atker : *defer;
}

// Whoever is not the attacker is taken for the defender, so this and getLoserRoundInfo() rely on
// checkDuel() having shown that the winner is one of the two.
const Json& SacredBattleView::getWinnerRoundInfo(const Json& duel) {
    const Json* atker = JsonField::find(duel, "atker");
    const Json* defer = JsonField::find(duel, "defer");
    if (!atker || !defer) return kNone;
    return sameId(atker->value("role_id", Json()), duel.value("winner", Json())) ? *atker : *defer;
}

const Json& SacredBattleView::getLoserRoundInfo(const Json& duel) {
    const Json* atker = JsonField::find(duel, "atker");
    const Json* defer = JsonField::find(duel, "defer");
    if (!atker || !defer) return kNone;
    return sameId(atker->value("role_id", Json()), duel.value("winner", Json())) ? *defer : *atker;
}

// Guards the steps of playRound(), which read the fighters without testing again: both records
// must be objects, both fighters and the winner need a role entry, and the winner must be one of
// the fighters.
bool SacredBattleView::checkDuel(const Json& duel) const {
    if (!duel.is_object()) return false;
    const Json* atker = JsonField::find(duel, "atker");
    const Json* defer = JsonField::find(duel, "defer");
    if (!atker || !defer || !atker->is_object() || !defer->is_object()) return false;
    const Json atkId = atker->value("role_id", Json()), defId = defer->value("role_id", Json());
    const Json winner = duel.value("winner", Json());
    if (getRoleInfo(atkId).is_null() || getRoleInfo(defId).is_null() || getRoleInfo(winner).is_null()) return false;
    return sameId(winner, atkId) || sameId(winner, defId);
}

// _curRound counts from 1 and is raised before the test. With three duels the fourth call finds 4
// > 3 and ends the replay; an empty list ends it on the first call.
void SacredBattleView::startRound() {
    if (_ended) return;
    ++_curRound;
    const Json& rounds = (*_data)["rounds"];
    if (_curRound > static_cast<int>(rounds.size())) return onEnd();
    const Json& duel = rounds[_curRound - 1];
    if (!checkDuel(duel)) {
        platform::Log::warning("sacred: duel {} of the script names no fighter or winner; the replay ends", _curRound);
        return onEnd();
    }
    playRound(duel);
}

// The delays all count from the start of this duel, not from one another. The delayed calls hold
// copies of the records, as they run long after this method has returned.
void SacredBattleView::playRound(const Json& duel) {
    jumpToPos(duel);
    const Json atker = duel["atker"], defer = duel["defer"];
    delayCall(kVsAt, [this, atker, defer] {
        showVsView(getRoleInfo(atker.value("role_id", Json())), getRoleInfo(defer.value("role_id", Json())),
                   isOwnRole(atker.value("role_id", Json())));
    });
    delayCall(kClashAt, [this] { jumpToCenter(); });
    delayCall(kBackAt, [this] { backToPos(); });
    delayCall(kResultAt, [this, duel] { showRoundResult(duel); });
    // The duel is stored before the next one starts, because jumpToPos() reads _lastRound to find
    // the winner who stays on the field. That leaves 2 s to see the result shown at 3.6 s.
    delayCall(kDuel, [this, duel] {
        *_lastRound = duel;
        startRound();
    });
}

// Brings both fighters to their places. A soldier that is passed over keeps its data, hit points
// and position; any other is set up afresh, since the same figure may have shown another fighter
// in the duel before.
void SacredBattleView::jumpToPos(const Json& duel) {
    struct Side {
        const Json& record;
        const std::shared_ptr<c_SacredSoldier>& soldier;
        const float (&start)[2];
        const float (&place)[2];
    };
    const Side sides[] = {{getSoldierRoundInfo(duel, 1), _own, kOwnStart, kOwnPlace},
                          {getSoldierRoundInfo(duel, 2), _other, kOtherStart, kOtherPlace}};
    for (const Side& side : sides) {
        const Json id = side.record.value("role_id", Json());
        // The last duel's winner with 3 kills or fewer stays where it stands.
        if (!_lastRound->is_null() && sameId(_lastRound->value("winner", Json()), id) && kills(side.record) <= 3)
            continue;
        auto& soldier = *side.soldier;
        // Actions left from the last duel would otherwise go on moving or scaling the figure
        // during the new walk.
        soldier.stopAllActions();
        soldier.setVisible(true);
        soldier.setScale(1);
        soldier.setData(getRoleInfo(id));
        // `hp1` is what the fighter brings into this duel, so it is the full bar here;
        // showRoundResult() takes the loss from the same value.
        soldier.setMaxHp(static_cast<double>(JsonField::wholeOr(side.record, "hp1", 0)));
        soldier.setPosition(point(side.start));
        soldier.hideTags();
        // The soldier owns the running action and the action owns this callback, so a shared
        // pointer in it would keep the soldier alive through itself.
        std::weak_ptr<c_SacredSoldier> weak = side.soldier;
        soldier.runAction(platform::Sequence::create({platform::MoveTo::create(kWalk, point(side.place)),
                                                      platform::CallFunc::create([weak] {
                                                          if (auto s = weak.lock()) s->showTags();
                                                      })}));
    }
    // Both heads are marked as fighting, also that of a winner who did not walk in again.
    for (const char* fighter : {"atker", "defer"})
        if (auto icon = getIcon(duel[fighter].value("role_id", Json()))) icon->fight();
}

void SacredBattleView::showVsView(const Json& atker, const Json& defer, bool isAtkerLeft) {
    if (g_tipManager) g_tipManager->showTipLayerWithParams(BattleVSView::NAME, Json::array({atker, defer, isAtkerLeft}));
}

// The tags are hidden for the clash and come back at the end of backToPos(). Growing and moving
// run together for 0.1 s, from 3.2 s to 3.3 s, so they are over when the way back starts at 3.4 s.
void SacredBattleView::jumpToCenter() {
    for (const auto& soldier : {_own, _other}) {
        soldier->hideTags();
        soldier->runAction(platform::Spawn::create(
            {platform::ScaleTo::create(kClash, kClashScale), platform::MoveTo::create(kClash, point(kClashPoint))}));
    }
    // One level below the opening clouds, so the clouds cover it if both are on screen.
    if (auto clash = getAnim("scene", "eft_ui_103", {}, true)) {
        clash->setPosition(platform::Vec2(320, 480));
        addChild(clash, kCloudDepth - 1);
    }
}

void SacredBattleView::backToPos() {
    const std::pair<std::shared_ptr<c_SacredSoldier>, platform::Vec2> sides[] = {{_own, point(kOwnPlace)},
                                                                                {_other, point(kOtherPlace)}};
    for (const auto& [soldier, place] : sides) {
        std::weak_ptr<c_SacredSoldier> weak = soldier;
        soldier->runAction(platform::Sequence::create(
            {platform::Spawn::create({platform::ScaleTo::create(kClash, 1), platform::MoveTo::create(kClash, place)}),
             platform::CallFunc::create([weak] {
                 if (auto s = weak.lock()) s->showTags();
             })}));
    }
}

// Shows the outcome on the soldiers, on a flying banner and on the heads. The banner depends on
// the tip manager, while the soldiers and heads are updated without it.
void SacredBattleView::showRoundResult(const Json& duel) {
    const Json& winner = getWinnerRoundInfo(duel);
    const Json& loser = getLoserRoundInfo(duel);
    const Json loserId = loser.value("role_id", Json());
    getSoldier(loserId)->showDeadEffect();
    for (int side = 1; side <= 2; ++side) {
        const Json& record = getSoldierRoundInfo(duel, side);
        // The damage is the fighter's hit points before the duel less those after it: 900 and 350
        // show 550. The winner's loss is shown as well as the loser's.
        const int64_t damage = JsonField::wholeOr(record, "hp1", 0) - JsonField::wholeOr(record, "hp2", 0);
        (side == 1 ? _own : _other)->showDamage(damage);
    }
    const int64_t winnerKills = kills(winner);
    const std::string winnerName = JsonField::textOr(getRoleInfo(winner.value("role_id", Json())), "name", "");
    const std::string loserName = JsonField::textOr(getRoleInfo(loserId), "name", "");
    // An empty message serves as the carrier for up to three lines. Its own opacity is 0, and the
    // cascade is turned off so that the lines added to it stay visible.
    if (g_tipManager)
        if (auto banner = g_tipManager->flyMsg("")) {
            banner->setOpacity(0);
            banner->setCascadeOpacityEnabled(false);
            const platform::Size size = banner->getContentSize();
            const platform::Vec2 centre(size.width / 2, size.height / 2);
            // Kills above 3 take the three-kill headline; the script keeps them within 1 to 3.
            const int headline = kTextHeadlines[std::clamp<int64_t>(winnerKills, 1, 3) - 1];
            // The kills are held within 1 to 3 and then lowered by 1: two kills give index 1, text
            // 125037, and a missing count of 0 still takes the first headline.
            auto title = platform::ui::Text::create(texts::get(headline), "", 48);
            title->setName("lblHeadline");
            title->setTextColor(platform::Color4B(255, 49, 0, 255));
            title->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            title->setPosition(centre + platform::Vec2(0, 50));
            banner->addChild(title);
            RichLabel::Params look;
            look.fontSize = 30;
            look.fontColor = platform::Color3B(240, 221, 188);
            auto line = RichLabel::create(look);
            line->setName("lblBeat");
            // This line is rich text, so the names are escaped to keep their characters from being
            // read as markup. The three-kill line below is a plain Text and takes the name as it
            // is.
            line->setLabelString(texts::get(kTextBeat, RichLabel::escapePlayerText(winnerName),
                                            RichLabel::escapePlayerText(loserName)));
            line->setPosition(centre);
            banner->addChild(line);
            if (winnerKills >= 3) {
                auto three = platform::ui::Text::create(texts::get(kTextThreeKills, winnerName), "", 30);
                three->setName("lblThreeKills");
                three->setTextColor(platform::Color4B(255, 162, 0, 255));
                three->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
                three->setPosition(centre - platform::Vec2(0, 50));
                banner->addChild(three);
            }
        }
    // Looked up by role id, so the marks land on the fighters' own heads in whichever row they
    // are.
    if (winnerKills >= 3)
        if (auto icon = getIcon(winner.value("role_id", Json()))) icon->win3();
    if (auto icon = getIcon(loserId)) icon->dead();
}

// Reached after the last duel and from a duel that fails the check. _ended is set first, so
// neither a second call nor a later startRound() can open the detail again or go on with the
// replay.
void SacredBattleView::onEnd() {
    if (_ended) return;
    _ended = true;
    if (g_tipManager) g_tipManager->showTipLayerWithParams(SacredBattleDetail::NAME, Json::array({*_data}));
}
