/*
 * Runs the guild's donation screen: the guild's bar on top, the progress panel with its chests,
 * the guide and the donation levels. init builds the parts and asks the server for the donation
 * state; each reply, whether to that request, a donation or a chest, ends in refresh. There the
 * screen is redrawn from the guild manager's data, so the manager has to be up to date when a
 * reply's callback runs. A tap on a level passes through tapLevel and confirm to the donation
 * request, and playGains shows what it brought.
 */
#include "app/views/guild/GuildDonate.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/layer/l_Daily/DailyReward.h"
#include "app/layer/l_ObtainWay.h"
#include "app/views/CityViewClass.h"
#include "app/views/guild/DonateProgressPanle.h"
#include "app/views/guild/GuildCheckBox.h"
#include "app/views/guild/GuildGuide.h"
#include "app/views/guild/GuildPress.h"
#include "app/views/guild/GuildTopPanel.h"
#include "app/views/guild/ProgressBox.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::add<GuildDonate>();

// Null when the client database, the table or the row is missing, so callers have to check.
const Json* configRow(const char* table, int64_t id) {
    const ConfigTable* rows = g_clientDB ? g_clientDB->findTable(table) : nullptr;
    return rows ? rows->findById(ConfigKey(id)) : nullptr;
}

void flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

// The donation state's guild level, read as a number whether it came as one or as text.
int64_t allianceLevel() {
    return g_guildManager ? JsonField::wholeOr(g_guildManager->getChargeInfo(), "allianceLvl", 0) : 0;
}

}  // namespace

GuildDonate::GuildDonate() { setName(VIEW); }
GuildDonate::~GuildDonate() = default;

// Levels count from 1 and the array from 0. The result is null outside the range and also for a
// level whose box could not be made.
GuildCheckBox* GuildDonate::cell(int level) const {
    return level >= 1 && level <= kLevels ? _cells[static_cast<size_t>(level - 1)].get() : nullptr;
}

// The action gets the view as an argument, so the callers' lambdas need not capture it and leave
// the question of its lifetime to whileAlive.
void GuildDonate::attach(const std::shared_ptr<platform::Node>& node, std::function<void(GuildDonate&)> action) {
    GuildPress::attach(node, kPressScale, whileAlive([this, action] { action(*this); }));
}

void GuildDonate::init() {
    if (!hasLayout()) return;
    // The screen less the city's bars, the background clipped to it.
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const platform::Size area(screen.width, screen.height - kBottomBars);
    setContentSize(area);
    if (auto layout = std::dynamic_pointer_cast<platform::ui::Layout>(root())) {
        layout->setContentSize(area);
        layout->setClippingEnabled(true);
    }

    if (auto holder = part("topPanel")) _top = GuildTopPanel::create(holder);
    if (_top) {
        _top->setReturnBtnClickListener(whileAlive([this] { onReturn(); }));
        if (auto help = part("HELP")) attach(help, [](GuildDonate& v) { v.onHelp(); });
    }
    _panel = DonateProgressPanle::create(part("progressPanel"));
    if (_panel)
        for (int k = 1; k <= kChests; ++k)
            if (ProgressBox* box = _panel->box(k)) attach(box->image(), [k](GuildDonate& v) { v.tapBox(k); });
    _guide = GuildGuide::create(part("guide"));
    if (_guide) attach(_guide->figure(), [](GuildDonate& v) {
        if (v._guide) v._guide->popBubble();
    });
    for (int k = 1; k <= kLevels; ++k) {
        // A level without a config row is still built, from an empty object. One whose box cannot
        // be made leaves a null in _cells, which later loops skip.
        const Json* row = configRow("guildcharge", k);
        auto made = GuildCheckBox::create(part("cell" + std::to_string(k)), row ? *row : Json::object());
        if (!made) continue;
        made->updateUI();
        attach(made->node(), [k](GuildDonate& v) { v.tapLevel(k); });
        _cells[static_cast<size_t>(k - 1)] = std::move(made);
    }
    // Sent after the parts are made, since the reply is drawn on them.
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceChargeInfo", whileAlive([this](const Json& data, const std::string&) {
            refresh(Reply::kInfo, data);
        }), Json::object());
}

// The first four values are the points the chests need, the fifth is the end of the bar. That end
// is the row's member count times the "progress" of donation level 3: 30 members at 5 points give
// 150. The row is chosen by the donation state's guild level, not by the level in the base info.
// Missing values count as 0.
std::array<int64_t, 5> GuildDonate::marks() const {
    const Json row = g_guildManager ? g_guildManager->getChargeInfoDB(allianceLevel()) : Json::object();
    std::array<int64_t, 5> marks{};
    for (int k = 1; k <= 4; ++k)
        marks[static_cast<size_t>(k - 1)] = JsonField::wholeOr(row, "chargeNeedProgress" + std::to_string(k), 0);
    const Json* top = configRow("guildcharge", 3);
    marks[4] = JsonField::wholeOr(row, "memberCount", 0) * (top ? JsonField::wholeOr(*top, "progress", 0) : 0);
    return marks;
}

// For replies whose data is not needed; refresh reads the data just for a donation.
void GuildDonate::refresh(Reply reply) { refresh(reply, Json()); }

void GuildDonate::refresh(Reply reply, const Json& data) {
    if (!g_guildManager) return;
    const Json& base = g_guildManager->getBaseInfo();
    const int64_t level = JsonField::wholeOr(base, "level", 0);
    if (_top) {
        int64_t exp = JsonField::wholeOr(base, "exp", 0);
        int64_t need = g_guildManager->getNeedExp(level);
        if (need == 0) {
            // At the top level the bar shows the current level's requirement, met.
            need = g_guildManager->getNeedExp(level - 1);
            // Experience of 7200 against a requirement of 5000 is shown as 5000 of 5000, so the
            // bar does not run over.
            if (exp > need) exp = need;
        }
        _top->setGuildName(JsonField::textOr(base, "alliance_name", ""));
        _top->setMyDonate(JsonField::wholeOr(g_guildManager->getSelfInfo(), "honor", 0));
        _top->setGuildLevel(level);
        _top->setExpProgress(exp, need);
    }

    const Json& charge = g_guildManager->getChargeInfo();
    const int64_t point = JsonField::wholeOr(charge, "point", 0);
    const std::array<int64_t, 5> m = marks();
    bool chestWaits = false;
    if (_panel) {
        _panel->setProgress(point, m);
        const Json* list = JsonField::find(charge, "chargeList");
        _panel->setDonors(list && list->is_array() ? static_cast<int64_t>(list->size()) : 0,
                          JsonField::wholeOr(g_guildManager->getChargeInfoDB(level), "memberCount", 0));
        const Json* taken = JsonField::find(charge, "chargeAward");
        for (int k = 1; k <= kChests; ++k) {
            ProgressBox* box = _panel->box(k);
            if (!box) continue;
            const int64_t need = m[static_cast<size_t>(k - 1)];
            box->setNeed(need);
            bool isTaken = false;
            if (taken && taken->is_array())
                for (const Json& entry : *taken)
                    if (JsonField::whole(entry) == k) isTaken = true;
            // Points are compared before the taken list. With 120 points and marks of 100 and 200,
            // the first chest is full, or empty once its number is in "chargeAward", and the
            // second is closed.
            box->setState(point < need ? ProgressBox::kClosed : isTaken ? ProgressBox::kEmpty : ProgressBox::kFull);
            if (box->state() == ProgressBox::kFull) chestWaits = true;
        }
    }
    // Worked out anew at each refresh, so the signal goes out once the last full chest has been
    // taken.
    g_guildManager->updateAllianceSignal("charge_award", chestWaits ? 1 : 0);

    // Clears earlier selections and donated marks before the current one is set; locked levels
    // keep their state.
    for (auto& c : _cells)
        if (c && c->state() != GuildCheckBox::kLocked) c->setState(GuildCheckBox::kNormal);
    _hasCharge = false;
    const int64_t given = JsonField::wholeOr(charge, "chargeLvl", 0);
    if (given >= 1 && given <= kLevels) {
        // Set even if that level has no box, because tapLevel relies on this flag to refuse a
        // second donation.
        _hasCharge = true;
        if (GuildCheckBox* c = cell(static_cast<int>(given))) c->setState(GuildCheckBox::kDonated);
    }

    if (!_guideBuilt && _guide) {
        // The guide's text is made once, with the marks known at the first refresh that has a
        // guide; later refreshes leave it alone.
        _guideBuilt = true;
        std::string text;
        for (int k = 0; k < 4; ++k) text += texts::get(kTextGuideFirst + k, m[static_cast<size_t>(k)]);
        _guide->setText(text);
    }
    switch (reply) {
        case Reply::kInfo:
            if (_guide) _guide->show();
            break;
        case Reply::kDonation:
            g_guildManager->updateAllianceSignal("charge_times", 0);
            // A reply without "chargeReward" still plays the gains, with 0 in each line.
            if (const Json* reward = JsonField::find(data, "chargeReward")) playGains(*reward);
            else playGains(Json::array());
            break;
        case Reply::kChest: break;
    }
}

// An earlier donation is checked before the lock, so after donating the same message comes for
// locked levels too. Otherwise the tap selects the level and confirms it at once. If confirm stops
// for lack of money, the level stays selected until another level is chosen or the screen is
// refreshed.
void GuildDonate::tapLevel(int level) {
    GuildCheckBox* tapped = cell(level);
    if (!tapped) return;
    if (_hasCharge) return flyMsg(texts::get(kTextDonated));
    if (tapped->state() == GuildCheckBox::kLocked)
        return flyMsg(texts::get(kTextVipLocked, JsonField::wholeOr(tapped->row(), "needVip", 0)));
    for (auto& c : _cells)
        if (c && c->state() != GuildCheckBox::kLocked) c->setState(GuildCheckBox::kNormal);
    tapped->setState(GuildCheckBox::kSelected);
    confirm();
}

void GuildDonate::confirm() {
    int level = 0;
    // tapLevel has reset the other boxes, so at most one is selected; without one nothing is sent.
    for (int k = 1; k <= kLevels && level == 0; ++k)
        if (cell(k) && cell(k)->state() == GuildCheckBox::kSelected) level = k;
    if (level == 0) return;
    const Json& row = cell(level)->row();
    const int64_t costID = JsonField::wholeOr(row, "needId", 0), cost = JsonField::wholeOr(row, "needCount", 0);
    // A price equal to what the player has goes through: 500 gold is enough for a cost of 500.
    // Costs in anything but gold or diamonds are not checked here.
    if (costID == ITEM_GOLD && cost > (g_selfModel ? g_selfModel->getGold() : 0)) {
        if (g_sceneManager && g_tipManager) {
            auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
            if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(ITEM_GOLD);
        }
        return;
    }
    if (costID == ITEM_DIAMOND && cost > (g_selfModel ? g_selfModel->getDiamond() : 0)) {
        if (g_tipManager)
            g_tipManager->showConfirm(
                [](int button) {
                    // The dialog can outlast this view, so the handler captures nothing and checks
                    // the manager again.
                    if (button == 2 && g_tipManager) g_tipManager->showVipTips(Json("CHARGE"));
                },
                texts::get(kTextNoDiamondTitle), Json(texts::get(kTextNoDiamond)), texts::get(kTextLater),
                texts::get(kTextTopUp));
        return;
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceCharge", whileAlive([this](const Json& data, const std::string&) {
            refresh(Reply::kDonation, data);
        }), Json{{"level", level}});
}

// The dialog opens for a chest in any state and is given the state as it was at the tap. Its
// callback redraws the chests through refresh.
void GuildDonate::tapBox(int box) {
    if (!_panel || !_panel->box(box) || !g_sceneManager) return;
    auto tips = g_sceneManager->getTipsLayer();
    auto node = tips ? g_sceneManager->showCCSView(kBoxDialog, tips) : nullptr;
    auto* dialog = node ? c_Base::viewOf<DailyReward>(node.get()) : nullptr;
    if (!dialog) return;
    dialog->setType(kGuildMode);
    dialog->setData(box, _panel->box(box)->state());
    dialog->setCallback(whileAlive([this](const Json& reply, bool) { refresh(Reply::kChest, reply); }));
}

// The texts are fetched by counting ids up, so each group must keep consecutive ids. The last four
// take the chest marks as their argument; the fifth mark, the bar's end, is not mentioned.
std::string GuildDonate::helpText() const {
    std::string body;
    for (int id = kTextHelpFirst; id <= kTextHelpPlainLast; ++id) body += texts::get(id);
    const std::array<int64_t, 5> m = marks();
    for (int k = 0; k < 4; ++k) body += texts::get(kTextHelpMarks + k, m[static_cast<size_t>(k)]);
    return body;
}

void GuildDonate::onHelp() {
    if (g_tipManager) g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle)}), Json::array({helpText()}));
}

void GuildDonate::onReturn() {
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "GuildMainView"}});
}

// Stacks the gain lines upwards from a point below the centre, then shrinks them while they fly to
// the middle of the progress panel. Without a panel the target is the starting point.
void GuildDonate::playGains(const Json& reward) {
    const platform::Size size = getContentSize();
    const platform::Vec2 start(size.width / 2, size.height / 2 - kGainBelowCentre);
    platform::Vec2 target = start;
    if (_panel) {
        const auto& node = _panel->node();
        const platform::Size panel = node->getContentSize();
        target = platform::Vec2(node->getPositionX() + panel.width / 2, node->getPositionY() + panel.height / 2);
    }
    // An entry that is missing or is no whole number counts as 0, so a short reward still fills
    // the three lines.
    auto value = [&reward](size_t i) {
        return reward.is_array() && i < reward.size() ? JsonField::whole(reward[i]).value_or(0) : 0;
    };
    // Lowest first: 116073, 116072, 116071, then the title on top.
    float y = start.y;
    for (int k = 3; k >= 0; --k) {
        const std::string text = k == 0 ? texts::get(kTextGainTitle)
                                        : texts::get(kTextGainFirst + k - 1, value(static_cast<size_t>(k - 1)));
        auto label = platform::ui::Text::create(text, "", kGainFont);
        label->setName(kGainName);
        label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        label->setTextColor(k == 0 ? platform::Color4B(255, 255, 255, 255) : platform::Color4B(0, 255, 0, 255));
        const float height = label->getContentSize().height;
        label->setPosition(platform::Vec2(start.x, y + height / 2));
        y += height;
        label->setScale(0.1f);
        addChild(label, 10);
        // RemoveSelf ends the sequence, so the labels clean themselves up and the view keeps no
        // list of them.
        label->runAction(platform::Sequence::create(
            {platform::ScaleTo::create(kGainPop, 1), platform::DelayTime::create(kGainWait),
             platform::Spawn::create(
                 {platform::ScaleTo::create(kGainFly, 0.5f), platform::MoveTo::create(kGainFly, target)}),
             platform::RemoveSelf::create()}));
    }
    // The presence of a fourth entry brings up the critical mark; its value is not read. The mark
    // fades where it stands and does not fly.
    if (reward.is_array() && reward.size() >= 4) {
        auto crit = platform::Sprite::create(kCritImage);
        crit->setName(kGainName);
        crit->setPosition(platform::Vec2(start.x, y + crit->getContentSize().height / 2));
        crit->setScale(0.1f);
        addChild(crit, 10);
        crit->runAction(platform::Sequence::create(
            {platform::ScaleTo::create(kGainPop, 1), platform::DelayTime::create(kCritStay),
             platform::FadeOut::create(kCritFade), platform::RemoveSelf::create()}));
    }
}
