/*
 * Keeps the running effects of one soldier as a list of entries and passes their consequences to
 * the owner: tips, icons, life, energy and the attribute additions in its record. trigBuff sends
 * an effect either to onceBuff, which acts at once and stores nothing, or to lastBuff, which
 * checks refusals and appends an entry. updBuffByRound applies turn damage, counts entries down
 * and drops the spent ones. Whatever changes the list must end in updBuffAttr, since the record
 * holds sums built from the entries. Icons are kept per type, not per entry, so one stays while
 * another entry of its type still runs.
 */
#include "app/battle/BuffPool.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/battle/BuffOwner.h"
#include "app/battle/FightVo.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "managers/PetCalculateManager.h"
#include "engine/Context.h"
#include "serviceModel/EventNames.h"

namespace {

// 317 and 167 also stand as plain numbers in isMaxHp and isSubCureRate in the header; change them
// together.
constexpr int kStun = 301, kPoison = 303, kSilence = 306, kStopAng = 307, kMaxHp = 317, kCure = 167;
// trigBuff treats these four as immediate whatever round count they arrive with.
constexpr int kEnergy = 6, kKnockBack = 311, kPull = 312, kCollect = 313;

// number tells whether the amount is shown beside the image; without it showTip passes -1.
struct TipImages {
    const char* gain;
    const char* loss;
    bool number;
};

// Types without a row, such as 301 or 314, give null and showTip stays silent. The result points
// into a static map, so it stays valid after the call.
const TipImages* bufferRes(int type) {
    static const std::map<int, TipImages> table = {
        {1, {"att_up", "att_down", false}},       {51, {"att_up", "att_down", false}},
        {2, {"recove", "recove", true}},          {52, {"recove", "recove", true}},
        {3, {"def1_up", "def1_down", false}},     {53, {"def1_up", "def1_down", false}},
        {4, {"def2_up", "def2_down", false}},     {54, {"def2_up", "def2_down", false}},
        {5, {"def_up", "def_down", false}},       {55, {"def_up", "def_down", false}},
        {101, {"exact_up", "exact_down", false}}, {102, {"dodge_up", "dodge_down", false}},
        {103, {"crit_up", "crit_down", false}},   {104, {"decrit_up", "decrit_down", false}},
        {105, {"hurt_up", "hurt_down", false}},   {106, {"hurt_up", "hurt_down", false}},
        {315, {"shanghai_up", "shanghai_down", false}}, {316, {"jianshang_up", "jianshang_down", false}},
    };
    const auto it = table.find(type);
    return it == table.end() ? nullptr : &it->second;
}

constexpr int kTipImmune = 3, kTipTurnDamage = 4, kTipGain = 5, kTipLoss = 6;

}  // namespace

BuffPool::BuffPool(BuffOwner& owner) : _soldier(owner) {}

// The icons hang on the owner's card node, which can outlive the pool, so they are taken off here
// or they would remain on the card.
BuffPool::~BuffPool() {
    for (auto& [type, icon] : _lastBuffEft) {
        if (icon.eft) icon.eft->removeFromParent();
    }
}

// Null stands both for no record and for an opening still playing; hasIconRecord tells the two
// apart.
std::shared_ptr<platform::Node> BuffPool::getIcon(int type) const {
    const auto it = _lastBuffEft.find(type);
    return it == _lastBuffEft.end() ? nullptr : it->second.eft;
}

// A type that already has a record gets no second icon, even if the new entry names another resId.
// A skipping owner, resId 0 or an absent row or card ends the call without a record, so a later
// entry of the type may try again.
void BuffPool::updLastBuffEft(int type, int resId) {
    if (_soldier.isSkip() || _lastBuffEft.count(type) || resId == 0 || !g_clientDB) return;
    const auto row = g_clientDB->getBaseVoById("battleres", resId);
    if (!row || !row->is_object()) return;
    const auto card = _soldier.getAvatarCardNode();
    if (!card) return;
    using platform::JsonField;
    const std::string res = JsonField::textAt(*row, "topEftRes").value_or("");
    const std::string key = JsonField::textAt(*row, "topEftKey").value_or("");
    const std::string beginRes = JsonField::textAt(*row, "topEftBeginRes").value_or("");
    const std::string beginKey = JsonField::textAt(*row, "topEftBeginKey").value_or("");
    const platform::Json* xy = JsonField::find(*row, "topEftxy");
    auto fraction = [xy](size_t i, double fallback) {
        if (!xy || !xy->is_array() || i >= xy->size()) return fallback;
        return JsonField::number((*xy)[i]).value_or(fallback);
    };
    const bool opening = !beginRes.empty();
    // The offsets are shares of the avatar's size. Without topEftxy, an icon with no opening
    // stands at 0.6 of the width and 0.3 of the height, one with an opening at 0, 0.
    const double x = fraction(0, opening ? 0 : 0.6);
    const double y = fraction(1, opening ? 0 : 0.3);
    // The icon keeps its size on every column: it undoes the card's own scale.
    const double scale = _soldier.getCardNodeScale();
    const platform::Size size = _soldier.getAvatarSize();
    // Width 100, share 0.6 and scale 0.5 give a local x of 120, which the card's scale turns back
    // into 60. The scale must not be 0.
    const platform::Vec2 at(static_cast<float>(size.width * x / scale), static_cast<float>(size.height * y / scale));
    auto place = [at, scale](const std::shared_ptr<platform::Node>& parent, const std::shared_ptr<platform::Node>& eft) {
        eft->setPosition(at);
        eft->setScale(static_cast<float>(1 / scale));
        parent->addChild(eft, 1000);
    };
    if (!opening) {
        auto eft = getAnim("buff", res, key);
        if (!eft) return;
        place(card, eft);
        _lastBuffEft[type] = {eft};
        return;
    }
    // The empty record marks the type as taken while the opening plays, so a second entry does not
    // start another opening.
    _lastBuffEft[type] = {nullptr};
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<platform::Node> weakCard = card;
    auto begin = getAnim("buff", beginRes, beginKey, true, [this, alive, weakCard, type, res, key, place] {
        // The opening can end after the pool, the card or the buff is gone. alive has to be tested
        // before has, which reads the pool's own list.
        const auto parent = weakCard.lock();
        if (alive.expired() || !parent || !has(type)) return;
        auto eft = getAnim("buff", res, key);
        if (!eft) return;
        // If the buff ended and was laid again during the opening, an earlier callback may have
        // placed its icon already; without this removal that icon would lose its record and stay
        // on the card.
        removeIcon(type);
        place(parent, eft);
        _lastBuffEft[type] = {eft};
    });
    if (begin) place(card, begin);
}

void BuffPool::removeIcon(int type) {
    const auto it = _lastBuffEft.find(type);
    if (it == _lastBuffEft.end()) return;
    if (it->second.eft) it->second.eft->removeFromParent();
    _lastBuffEft.erase(it);
}

void BuffPool::removeIconsWithoutEntry() {
    // The types are collected first because removeIcon erases from the map this loop walks.
    std::vector<int> gone;
    for (const auto& [type, icon] : _lastBuffEft) {
        if (!has(type)) gone.push_back(type);
    }
    for (const int type : gone) removeIcon(type);
}

bool BuffPool::has(int type) const {
    return std::any_of(_lastBuff.begin(), _lastBuff.end(), [type](const Entry& e) { return e.typ == type; });
}

// These four states need an entry and a record without the matching immunity, so an entry can be
// in the list while its state reads false.
bool BuffPool::isDizziness() const { return has(kStun) && _soldier.getPetData().geNoDizziness() != 1; }
bool BuffPool::isPoisoning() const { return has(kPoison) && _soldier.getPetData().getNoPoisoning() != 1; }
bool BuffPool::isSilence() const { return has(kSilence) && _soldier.getPetData().getNoSilence() != 1; }
bool BuffPool::isStopAng() const { return has(kStopAng) && _soldier.getPetData().getNoStopAng() != 1; }

// Values add up, but the attacker is that of the entry laid last: 300 from place 3, then 200 from
// place 7, give 500 and 7. Without an entry both are 0.
std::pair<double, int> BuffPool::getBuffVal(int type) const {
    double sum = 0;
    int attacker = 0;
    for (const auto& e : _lastBuff) {
        if (e.typ != type) continue;
        sum += e.value;
        attacker = e.attacker_pos;
    }
    return {sum, attacker};
}

// A type outside the four immediate ones that comes with 0 rounds reaches onceBuff and has no
// effect there.
void BuffPool::trigBuff(int type, int rounds, double value, int resId, bool isAdd, int reduce, int attackerPos) {
    if (rounds == 0 || type == kEnergy || type == kKnockBack || type == kPull || type == kCollect) {
        onceBuff(type, value, resId);
    } else {
        lastBuff(type, rounds, value, resId, isAdd, reduce, attackerPos);
    }
}

// A value of 0 counts as a loss. Type 2 with -50 shows 50 in red.
void BuffPool::showTip(int type, double value) {
    if (_soldier.isSkip()) return;
    const TipImages* tip = bufferRes(type);
    if (!tip) return;
    if (value > 0) _soldier.showEftType(kTipGain, tip->gain, tip->number ? value : -1, "g");
    else _soldier.showEftType(kTipLoss, tip->loss, tip->number ? -value : -1, "r");
}

void BuffPool::lastBuff(int type, int rounds, double value, int resId, bool isAdd, int reduce, int attackerPos) {
    if (type == 0 || _soldier.isDead()) return;
    // A second stun, shield or one-blood is dropped: the running one keeps its rounds.
    if ((type == kStun && isDizziness()) || (type == kShield && isShields()) ||
        (type == kOneBlood && isOneBlood())) {
        return;
    }
    const FightVo& record = _soldier.getPetData();
    // An immunity found here shows its tip and lets the method go on: the entry is still laid and
    // counts down, while queries such as isPoisoning answer false.
    const char* immune = nullptr;
    if (type == kStun && record.geNoDizziness() == 1) immune = "no_dizziness";
    if (type == kPoison && record.getNoPoisoning() == 1) immune = "no_poison";
    if (type == kSilence && record.getNoSilence() == 1) immune = "no_chenmo";
    if (type == kStopAng && record.getNoStopAng() == 1) immune = "no_fengnu";
    if (immune) {
        if (!_soldier.isSkip()) _soldier.showEftType(kTipImmune, immune, -1, "");
    }
    // An immunity for some rounds refuses the stun outright: nothing is laid or broken off.
    if (type == kStun && _soldier.getNoDizz() > 0) {
        if (!_soldier.isSkip()) _soldier.showEftType(kTipImmune, "no_dizziness", -1, "");
        return;
    }
    if (type == kStun) {
        _soldier.breakAction();
        updLastBuffEft(type, resId);
    } else if (type == kCure) {
        _soldier.setCureRate(value);  // the value is the multiplier itself; no icon
    } else if (type == kShield) {
        // The value is in ten-thousandths of attack, rounded up: attack 1234 and value 2500 give
        // 308.5, so 309 points. Plain assignment is enough because a second shield was dropped
        // above.
        _shieldsValue = static_cast<int>(std::ceil(record.getAtk() * value / 10000.0));
        updLastBuffEft(type, resId);
    } else {
        updLastBuffEft(type, resId);
    }
    showTip(type, value);
    _lastBuff.push_back({type, isAdd, rounds, value, reduce, resId, attackerPos});
    if (type == kStun) {
        // The battle hears all its events on the one bus of the game context.
        if (g_gameContext) {
            // Sent after the entry is stored, so a listener already finds the stun in the list;
            // the attribute sums follow after the event.
            g_gameContext->dispatchEvt(platform::Json{{"name", BATTLE_MSG::BT_TYPE_BREAK}, {"pos", _soldier.getBattlePos()}});
        }
    }
    updBuffAttr();
}

void BuffPool::onceBuff(int type, double value, int resId) {
    (void)resId;
    if (type == kEnergy) {
        if (value > 0) {
            _soldier.addEnergy(value);
            if (!_soldier.isSkip()) _soldier.showEftType(kTipGain, "ang_up", value, "g");
        } else if (_soldier.getPetData().getNoReduceEnergy() == 1) {
            if (!_soldier.isSkip()) _soldier.showEftType(kTipImmune, "no_angdown", -1, "");
        } else {
            _soldier.addEnergy(value);
            if (!_soldier.isSkip()) _soldier.showEftType(kTipLoss, "ang_down", -value, "r");
        }
    } else if (type == kKnockBack) {
        _soldier.knockBack();
    } else if (type == kPull) {
        _soldier.pull();
    } else if (type == kCollect) {
        _soldier.collect();
    }
}

// Damage comes before the countdown, so a poison with 1 round left still acts on this turn.
void BuffPool::updBuffByRound(int reduce, bool tick) {
    if (tick) {
        // Poison first; the maximum-life effect only on a turn without poison.
        if (isPoisoning()) {
            // A negative sum heals: -200 shows 200 in green and adds 200 life.
            const double sum = getBuffVal(kPoison).first;
            if (!_soldier.isSkip()) {
                if (sum > 0) _soldier.showEftType(kTipTurnDamage, "", sum, "r");
                else _soldier.showEftType(kTipGain, "recove", -sum, "g");
            }
            _soldier.addHpByBuff(-sum);
        } else if (isMaxHp()) {
            // Ten-thousandths of getHp, rounded up: 5001 with a sum of 500 gives 250.05, so 251 is
            // lost.
            const double loss = std::ceil(_soldier.getPetData().getHp() * getBuffVal(kMaxHp).first / 10000.0);
            if (!_soldier.isSkip()) _soldier.showEftType(kTipTurnDamage, "", loss, "r");
            _soldier.addHpByBuff(-loss);
        }
    }
    std::vector<Entry> kept;
    for (auto e : _lastBuff) {
        // Entries of another moment pass through untouched. At its own moment an entry with 2
        // rounds stays with 1, and one with 1 round is dropped.
        if (e.reduce == reduce) --e.round;
        if (e.reduce != reduce || e.round > 0) kept.push_back(e);
    }
    _lastBuff = std::move(kept);
    removeIconsWithoutEntry();
    updBuffAttr();
}

// The additions go through initAttr and are then built again from the whole list, so an ended buff
// needs no subtraction of its own.
void BuffPool::updBuffAttr() {
    FightVo& record = _soldier.getPetData();
    PetCalculateManager::initAttr(record._attrAdd);
    for (const auto& e : _lastBuff) PetCalculateManager::setTypeAttr(record._attrAdd, e.value, e.typ);
}

// The list must be emptied first, because the icon sweep spares types that still have an entry.
void BuffPool::clear() {
    _lastBuff.clear();
    removeIconsWithoutEntry();
    updBuffAttr();
}

void BuffPool::clearBuff(int type) {
    std::erase_if(_lastBuff, [type](const Entry& e) { return e.typ == type; });
    removeIcon(type);
    updBuffAttr();
}

// points is the amount left, not a change. At 0 or below the shield entry goes too, so isShields
// turns false and lastBuff accepts a new shield.
void BuffPool::setShieldsValue(int points) {
    _shieldsValue = points;
    if (points <= 0) clearBuff(kShield);
}
