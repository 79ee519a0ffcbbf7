/*
 * Turns a battle record into the reward panel. setData looks up the rules of the current battle
 * type and passes the amounts to setPrize, which fills the next free row and schedules its reveal;
 * boss event lines, guild war totals or the experience bar can follow. Two running values tie this
 * together: _prizeCnt picks the row node, and _delayTime, raised for each filled row and event
 * line, sets when the next part shows. Nothing here resets them, so a panel takes one setData
 * call, after init has hidden the rows and measured their height.
 */
#include "app/views/battle/l_Prize.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/components/RichLabel.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

namespace {
constexpr int kTextLevelPrefix = 127109;
constexpr int kTextFragmentSuffix = 127112;
constexpr int kTextRewardsInBag = 127113;
constexpr int kTextGained = 127114;
constexpr int kTextGuildExperience = 127115;
constexpr int kTextHonour = 127116;
constexpr int kTextLuckyStrike = 127110;
constexpr int kTextFinalBlow = 127111;
constexpr int kTextDamageDealt = 127117;
constexpr int kTextFeatPoints = 127118;
constexpr int kTextBossDamageDealt = 127119;
constexpr int kTextLeaguePoints = 127120;
constexpr int kTextEnergyTaken = 127121;
constexpr int kTextExtraEnergyTaken = 127122;
}  // namespace

using platform::Json;
using platform::JsonField;

namespace {


int64_t levelOf(const Json& record, const char* key) {
    return JsonField::wholeOr(JsonField::find(record, key), "level", 0);
}

// The caption of a row code that is no item.
int64_t codeText(int64_t code) {
    switch (code) {
        case BattleTypes::kPrizeDamage: return kTextDamageDealt;
        case BattleTypes::kPrizeFeats: return kTextFeatPoints;
        case BattleTypes::kPrizeBossDamage: return kTextBossDamageDealt;
        case BattleTypes::kPrizeLeaguePoints: return kTextLeaguePoints;
        case BattleTypes::kPrizeEnergy: return kTextEnergyTaken;
        case BattleTypes::kPrizeExtraEnergy: return kTextExtraEnergyTaken;
        default: return 0;
    }
}

// Empty without the client database or a row for the id, so captions can still be put together.
std::string nameOf(int64_t typeID) {
    if (!g_clientDB) return {};
    auto row = g_clientDB->getBaseDataByID(typeID).first;
    return row ? JsonField::textOr(*row, "name", "") : std::string();
}

// The cast gives null for a missing node and for one that is no Text, so callers can pass the
// result of getUI unchecked.
void setText(const platform::NodePtr& node, const std::string& s) {
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(node)) t->setString(s);
}

void outline(const platform::NodePtr& node) {
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(node)) t->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
}


// One cycle takes 1.6 seconds, 0.8 out and 0.8 in, and repeats for as long as the node keeps its
// actions.
void blink(const platform::NodePtr& node) {
    if (!node) return;
    node->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::FadeOut::create(l_Prize::kExpBlink), platform::FadeIn::create(l_Prize::kExpBlink)})));
}

void share(const platform::NodePtr& bar, double s) {
    if (bar) bar->setScaleX(static_cast<float>(s));
}

// Only the x scale moves; y ends at 1, so the bar keeps its height.
platform::FiniteTimeActionPtr grow(double to) {
    return platform::ScaleTo::create(l_Prize::kExpGrow, static_cast<float>(to), 1);
}
}  // namespace

void l_Prize::init() {
    // The first row's height stands for all rows when setData and getHeight work out the space of
    // unfilled ones.
    if (auto row = getUI("nodeDesc1")) _rowHeight = row->getContentSize().height;
    for (int i = 1; i <= kRowCount; ++i) {
        const std::string n = std::to_string(i);
        if (auto row = getUI("nodeDesc" + n)) row->setVisible(false);
        outline(getUI("lbl" + n));
        outline(getUI("lblCrit" + n));
    }
    // These two nodes hold the guild war totals; setData shows them again only for a battle type
    // with warScore.
    for (const char* name : {"nodeDesc5", "nodeDamage"})
        if (auto n = getUI(name)) n->setVisible(false);
}

void l_Prize::setData(const Json& record) { setData(record, true); }

void l_Prize::setData(const Json& record, bool withTitle) {
    if (!withTitle) {
        if (auto title = getUI("imgTitle")) title->setVisible(false);
        // This must be set before the first setPrize call, which copies the offset into the row's
        // delayed reveal.
        _offsetY = kNoTitleOffset;
    }
    const int type = g_battleManager ? g_battleManager->getBattleType() : 0;
    _battleType = type;
    const BattleTypes::Row& row = BattleTypes::of(type);
    // A battle type may have no list of its own before or after the common amounts, hence the test
    // of rows.
    auto setPrizes = [this, &record](const auto& rows) {
        if (rows)
            for (const BattleTypes::Prize& p : rows(record)) setPrize(p.id, p.amount, p.crit);
    };
    // The call order is the order of the rows on screen. It also decides what is lost when there
    // are more than four amounts, since the later ones find no row.
    setPrizes(row.prizesFirst);
    setPrize(ITEM_EXP, BattleTypes::changed(record, "exp"));
    setPrize(ITEM_GOLD, BattleTypes::changed(record, "gold"), BattleTypes::changed(record, "goldCrit"));
    setPrize(ITEM_TITAN, BattleTypes::changed(record, "titan"), BattleTypes::changed(record, "titanCrit"));
    setPrize(ITEM_HONOR, BattleTypes::changed(record, "honor"));
    setPrizes(row.prizesAfter);

    for (int i = _prizeCnt + 1; i <= 3; ++i)
        if (auto row = getUI("nodeDesc" + std::to_string(i))) row->setVisible(false);
    auto exp = getUI("nodeExp");
    if (exp) {
        // The experience node moves up by one row height for each of the first three rows left
        // unfilled. With 2 rows of height 40 it rises by 40; with 3 or 4 rows it moves only by the
        // title offset.
        exp->setPositionY(exp->getPositionY() + _rowHeight * static_cast<float>(3 - std::min(_prizeCnt, 3)) + _offsetY);
        exp->setVisible(false);
    }
    setText(getUI("lblLvDesc"), texts::get(kTextLevelPrefix));
    setText(getUI("lblLv"), std::to_string(levelOf(record, "curAttr")));

    // The event lines come before the experience bar because each one raises _delayTime, which
    // then holds the bar back until they have shown.
    if (row.prizeShowsBossEvents)
        if (const Json* attr = JsonField::find(record, "changeAttr"))
            if (const Json* boss = JsonField::find(*attr, "bossEvents"); boss && boss->is_object() && !boss->empty())
                showBossEvents(*boss);
    if (row.prizeHidesExperience) return;
    if (row.warScore) {
        setText(getUI("Text_score"), std::to_string(g_battleManager ? g_battleManager->getGuildScore() : 0));
        setText(getUI("Text_damage"), std::to_string(g_battleManager ? g_battleManager->getGuildDamage() : 0));
        for (const char* name : {"nodeDesc5", "nodeDamage"})
            if (auto n = getUI(name)) n->setVisible(true);
        return;
    }
    showExperience(record);
}

// Runs fn at once while nothing has been queued, otherwise after the delay summed up so far. The
// first row therefore appears without a wait.
void l_Prize::later(std::function<void()> fn) {
    if (_delayTime <= 0)
        fn();
    else
        delayCall(_delayTime, std::move(fn));
}

// With have 80, gained 30 and need 200 the bar runs from 0.25 to 0.4. If more was gained than the
// level now holds, as with have 10 and gained 50, the start would be negative and is clamped to 0.
l_Prize::ExpShares l_Prize::expShares(int64_t have, int64_t gained, int64_t need) {
    if (need <= 0) return {1, 1};
    auto clamp = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return {clamp(static_cast<double>(have - gained) / static_cast<double>(need)),
            clamp(static_cast<double>(have) / static_cast<double>(need))};
}

void l_Prize::showExperience(const Json& record) {
    // The experience held is read from the player's own data, while the gain and the levels come
    // from the record.
    const int64_t have = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "exp", 0) : 0;
    const int64_t need = g_clientDB ? g_clientDB->getExpForLvup(levelOf(record, "curAttr")) : 0;
    const int64_t gained = BattleTypes::changed(record, "exp").value_or(0);
    auto bar = getUI("imgExpBar");
    auto added = getUI("imgExpAdd");
    auto label = getUI("lblExp");
    auto pair = [](int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); };
    const auto after = expShares(have, gained, need);
    if (BattleTypes::changed(record, "level").value_or(0) > 0) {
        // The bar first fills the level left behind, then starts again on the new one.
        const int64_t needBefore = g_clientDB ? g_clientDB->getExpForLvup(levelOf(record, "preAttr")) : 0;
        // What was gained beyond the present amount went into finishing the old level. With
        // needBefore 100, gained 50 and have 20, 30 points did so, which puts the start at 70 and
        // the bar at 0.7.
        const int64_t before = needBefore - (gained - have);
        const auto first = expShares(before, 0, needBefore);
        setText(label, pair(before, needBefore));
        share(added, 1);
        share(bar, first.to);
        if (bar)
            bar->runAction(platform::Sequence::create(
                {grow(1), platform::CallFunc::create([bar, added, label, after, text = pair(have, need)] {
                     // Label and gained part change only at this point, when the bar restarts from
                     // 0, so that figures of the old and the new level are not mixed.
                     share(added, after.to);
                     share(bar, 0);
                     setText(label, text);
                     bar->runAction(grow(after.to));
                 })}));
    } else {
        setText(label, pair(have, need));
        share(added, after.to);
        share(bar, after.from);
        if (bar) bar->runAction(grow(after.to));
    }
    blink(added);
    // By now _delayTime covers all filled rows and event lines, so the experience node shows after
    // them.
    if (auto exp = getUI("nodeExp")) later([exp] { exp->setVisible(true); });
}

void l_Prize::showBossEvents(const Json& events) {
    const auto screen = platform::Director::getInstance().getVisibleSize();
    float running = 0;
    // The lines start from the last filled row, or from the first row's place when none was
    // filled.
    if (auto last = getUI("nodeDesc" + std::to_string(std::max(_prizeCnt, 1)))) running = last->getPositionY();
    auto root = node();
    if (!root) return;
    // Puts a line centred below the previous one and keeps its lower edge in running for the next.
    // Without a title offset, a running of 100 and a height of 30 give a top at 95 and a new
    // running of 65. The line joins the panel hidden and waits for its turn.
    auto place = [&](const platform::NodePtr& line, const platform::Size& size) {
        line->setAnchorPoint(platform::Vec2(0, 1));
        const float topY = running + _offsetY - 5;
        line->setPosition(screen.width / 2 - size.width / 2, topY);
        running = topY - size.height;
        line->setVisible(false);
        root->addChild(line);
        later([line] { line->setVisible(true); });
        _delayTime += kRowDelay;
    };
    for (const auto& [key, caption] : std::array<std::pair<const char*, int64_t>, 2>{{{"luck", kTextLuckyStrike}, {"kill", kTextFinalBlow}}}) {
        const Json* list = JsonField::find(events, key);
        if (!list) continue;
        std::string rewards;
        if (list->is_array()) {
            for (const Json& drop : *list) {
                const int64_t id = JsonField::wholeOr(drop, "objectID", 0);
                std::string name = nameOf(id);
                // Soul stones and equipment fragments say that they are a fragment; a
                // relic fragment's name says so itself.
                const int kind = ClientDB::kindOf(id);
                if (kind == 2 || kind == 5) name += texts::get(kTextFragmentSuffix);
                if (!rewards.empty()) rewards += " ";
                rewards += name + "x" + std::to_string(JsonField::wholeOr(drop, "objectCount", 0));
            }
        }
        RichLabel::Params params;
        params.fontSize = 22;
        params.dimensions = platform::Size(640, 0);
        // The texts are escaped so that only the colour tags written here act as markup.
        params.text = "[fontColor=f0ddbc]" + RichLabel::escapePlayerText(texts::get(caption)) + "[/fontColor][fontColor=ff6600]" +
                      RichLabel::escapePlayerText(rewards) + "[/fontColor]";
        auto line = RichLabel::create(params);
        line->enableLabelOutline(platform::Color4B(0, 0, 0, 255), 2);
        place(line, line->getLabelSize());
        _eventLines.push_back(line);
    }
    // The closing line follows whether or not either list was present, in the same orange as the
    // rewards (ff6600 is 255, 102, 0).
    auto closing = platform::Label::createWithSystemFont(texts::get(kTextRewardsInBag), "Arial", 22);
    closing->setTextColor(platform::Color4B(255, 102, 0, 255));
    closing->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    place(closing, closing->getContentSize());
    _eventLines.push_back(closing);
}

// Texts, icon and crit label are filled at once while the row is still hidden; only the reveal is
// delayed. The row is counted at the very end, so an absent amount or a missing row node uses up
// neither a row nor any delay.
void l_Prize::setPrize(int64_t id, std::optional<int64_t> value, std::optional<int64_t> crit) {
    if (!value) return;
    if (_prizeCnt >= kRowCount) {
        // Past the last row node stands the guild score row: never written into.
        platform::Log::warning("l_Prize: no row left for {}", id);
        return;
    }
    const std::string n = std::to_string(_prizeCnt + 1);
    auto row = getUI("nodeDesc" + n);
    if (!row) return;
    auto icon = getUI("icon" + n);
    auto caption = getUI("lbl" + n);
    if (id >= 0) {
        if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(icon)) {
            if (g_uiHelper)
                if (auto res = g_uiHelper->getIconResByID(id)) image->loadTexture(*res);
        }
        // The general caption is built first, and the two special cases below replace it.
        std::string s = texts::get(kTextGained) + nameOf(id) + ":";
        if (id == ITEM_GUILD_EXP) s = texts::get(kTextGuildExperience);
        if (id == ITEM_HONOR && BattleTypes::of(_battleType).prizeHonourAsTitle) {
            s = texts::get(kTextHonour);
            if (icon) icon->setVisible(false);
        }
        setText(caption, s);
    } else {
        if (icon) icon->setVisible(false);
        setText(caption, texts::get(codeText(id)));
    }
    auto valueLabel = getUI("value" + n);
    // The value is written before measuring because its width is part of the sum. With a caption
    // 100 wide and a value 50 wide, x is (640 - 217) / 2 + 100 = 311.5, which puts the icon at
    // 346.5 and the value at 378.5.
    if (BattleTypes::of(_battleType).prizeLoneRowCentred && _prizeCnt == 0 && caption && valueLabel && icon) {
        // The daily copy's one row stands in the middle of the panel.
        setText(valueLabel, std::to_string(*value));
        const float wc = caption->getContentSize().width;
        const float wv = valueLabel->getContentSize().width;
        const float x = (640 - (wc + wv + 35 + 32)) / 2 + wc;
        caption->setPositionX(x);
        icon->setPositionX(x + 35);
        valueLabel->setPositionX(x + 35 + 32);
    }
    if (auto critLabel = part<platform::ui::Text>("lblCrit" + n)) {
        // The label is hidden when the amount came without a crit, so no layout text shows beside
        // the value.
        critLabel->setVisible(crit.has_value());
        if (crit) {
            const int level = static_cast<int>(*crit);
            critLabel->setString(g_uiHelper ? g_uiHelper->getCritString(level) : std::string());
            const auto c = UIHelper::getCritColor(level);
            critLabel->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
        }
    }
    const float offset = _offsetY;
    const int64_t to = *value;
    // The reveal may run seconds later, so it is wrapped in whileAlive and takes offset and amount
    // by value. The id of the count-up is kept for onNodeExit to stop.
    auto reveal = whileAlive([this, row, valueLabel, offset, to] {
        row->setVisible(true);
        row->setPositionY(row->getPositionY() + offset);
        if (!valueLabel) return;
        lazy::RollOptions options;
        options.raw = true;
        if (auto id = lazy::schLabel(valueLabel, 0, static_cast<double>(to), options)) _valueSch.push_back(id);
    });
    later(reveal);
    // The next row waits half a second longer: rows show at 0, 0.5, 1 and 1.5 seconds.
    _delayTime += kRowDelay;
    ++_prizeCnt;
}

// The count-ups run in the Director's scheduler and not as actions of the node, so they have to be
// removed here or they would go on after the panel has left.
void l_Prize::onNodeExit(platform::Node& n) {
    auto& scheduler = platform::Director::getInstance().getScheduler();
    for (auto id : _valueSch) scheduler.unschedule(id);
    _valueSch.clear();
    c_Base::onNodeExit(n);
}

// With a layout height of 300, rows of 40, two rows filled and the title hidden, this gives 300 -
// 40 - 75 = 185. A fourth row makes the factor -1 and adds one row height. The result is only
// final after setData.
float l_Prize::getHeight() const {
    auto root = node();
    const float h = root ? root->getContentSize().height : 0;
    return h - _rowHeight * static_cast<float>(3 - _prizeCnt) - _offsetY;
}
