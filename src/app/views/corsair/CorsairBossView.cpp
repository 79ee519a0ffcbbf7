/*
 * Draws the boss screen from the state PirateBossManager holds and keeps that state fresh while
 * the event runs. init wires the layout, draws once from what the manager already has and then
 * sends a request. Replies end in onDataRsp, which redraws, restarts the one-second timer and
 * carries out what was put off until fresh data: the challenge in _challengeAsked and the dialog
 * in _showRewardLayer. tick runs the countdown and calls refresh when it is time to ask again.
 * refresh stops the timer first, and only a reply or the failure handler starts it again.
 */
#include "app/views/corsair/CorsairBossView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/corsair/CorsairBoss.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/PirateBossManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The labels are kept in no list: showDamageLines gives them this name and damageLines finds them
// by it.
constexpr const char* kDamageLineName = "damageLine";

const bool registered = CityViewClass::addReceiving<CorsairBossView>();

std::string controlText(const char* name) { return g_clientDB ? g_clientDB->getCtrlText(name).value_or("") : ""; }

// Both ends belong to the range and nothing is put between the texts, so {122057, 122063} joins
// seven of them.
std::string joined(const int (&range)[2]) {
    std::string text;
    for (int id = range[0]; id <= range[1]; ++id) text += texts::get(id);
    return text;
}

// An entry of the honour list by list position (open) or by key (closed); null when none.
const Json* listEntry(const Json& list, size_t index) {
    // The keys of the closed list start from 1, so index 0 is looked up as "1". The pointer leads
    // into `list`, which the caller must keep alive while using it.
    if (list.is_array()) return index < list.size() ? &list[index] : nullptr;
    return JsonField::find(list, std::to_string(index + 1));
}

}  // namespace

CorsairBossView::CorsairBossView() { setName(VIEW); }
CorsairBossView::~CorsairBossView() = default;

Json CorsairBossView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

void CorsairBossView::onExit() {
    // An empty registration replaces the running one, so a screen that has been left does not go
    // on ticking and sending refreshes.
    _timer = platform::Registration();
    Screen::onExit();
}

void CorsairBossView::receive(const Json& data) {
    // Only a JSON true counts: a missing field, 1 or "true" gives false, and so does data that is
    // no object, on which value() would throw. The flag waits here until onDataRsp uses it up.
    _showRewardLayer = data.is_object() && data.value("showRewardLayer", Json(false)) == Json(true);
}

// Day numbers start from 1, so day 1 takes text 122086 and day 7 takes 122092, the last one before
// kTextEvery.
std::string CorsairBossView::weekdayLine(std::string_view control) {
    std::vector<std::string> days;
    for (int day : PirateBossManager::parseWeekdays(control))
        days.push_back(texts::get(kTextEvery) + texts::get(kTextMonday + day - 1));
    return texts::joinList(days);
}

std::string CorsairBossView::scheduleText() {
    return texts::get(kTextSchedule, weekdayLine(controlText("pirate_boss_weekday")), controlText("pirate_boss_time"));
}

std::string CorsairBossView::placeText(int64_t place) {
    return place >= 1 && place <= 20 ? texts::get(kTextRank, place) : texts::get(kTextUnranked);
}

// drawState passes an empty object for a row without an entry, which then reads as the no-name
// text here and as a score of 0 in entryScore.
std::string CorsairBossView::entryName(const Json& entry) {
    const Json* name = JsonField::find(entry, "name");
    return name && name->is_string() ? name->get<std::string>() : texts::get(kTextNoName);
}

std::string CorsairBossView::entryScore(const Json& entry) {
    return lazy::intToString(JsonField::numberOr(entry, "score", 0)) + " " + texts::get(kTextScore);
}

// The order matters towards the end: the boss widget must exist and the camp panel's resting place
// must be known before onDataRsp draws for the first time.
void CorsairBossView::init() {
    CityViewClass::coverScreen(*this, kBackground);
    // Without a layout the method ends before _boss is created, and onDataRsp has the same check
    // because the drawing uses _boss without testing it.
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblHonorCap", texts::get(kTextHonorCap));
    setText("lblDamageCap", texts::get(kTextDamageCap));
    setText("lblGuildCap", texts::get(kTextGuildCap));
    setText("lblBossCap", texts::get(kTextBossCap));
    setText("lblSchedule", scheduleText());
    setText("lblScheduleCap", texts::get(kTextScheduleCap));
    const std::pair<const char*, int> titles[] = {{"btnTeam", kTextTeam},
                                                  {"btnReport", kTextReport},
                                                  {"btnHonorRank", kTextHonorRanks},
                                                  {"btnDamageRank", kTextDamageRanks},
                                                  {"btnReward", kTextRewards},
                                                  {"btnShop", kTextShop}};
    for (const auto& [name, text] : titles)
        if (auto button = part<platform::ui::Button>(name))
            button->setTitleText(texts::get(text));
    // Read before the first slide, while the panel still stands where the layout put it.
    // onCampButton works out both ends of the slide from this value.
    if (auto panel = part("pnlCamp")) _campOutX = panel->getPosition().x;

    // The widget is created even when the layout has no nodeBoss; it is then on no screen, but the
    // calls on _boss stay valid.
    _boss = platform::ui::create<CorsairBoss>();
    // The node only lends its position and z order. The boss becomes a child of the root, so
    // showDamageLines can use its position directly for labels that are also added to the root.
    if (auto place = part("nodeBoss")) {
        _boss->setPosition(place->getPosition());
        root()->addChild(_boss, place->getLocalZOrder());
    }
    // Stays hidden until drawState finds a bossID.
    _boss->setVisible(false);
    _boss->setDelegate({whileAlive([this] { onBossTapped(); }), whileAlive([this] { openBuyDialog(); })});

    // The view is passed to each action as an argument, so the lambdas below need no capture. A
    // button the layout lacks is passed over.
    auto wire = [this](const char* name, auto action) {
        if (auto button = part<platform::ui::Button>(name)) {
            button->setZoomScale(kPressedScale);
            button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
        }
    };
    wire("btnBack", [](CorsairBossView& v) {
        // The adventure hub, or the view recorded last (the pirate hub when it opened
        // this).
        v.leaveByReturn();
        if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "risk"}, {"view", "RiskView"}});
    });
    wire("btnHelp", [](CorsairBossView&) {
        if (g_tipManager)
            g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle1), texts::get(kTextHelpTitle2)}),
                                      Json::array({joined(kHelpPage1), joined(kHelpPage2)}));
    });
    // The boss dialogs: the two leaderboards, the rewards and, while open, the event log.
    wire("btnHonorRank", [](CorsairBossView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("CorsairBossRank", Json{{"rankType", 1}});
    });
    wire("btnDamageRank", [](CorsairBossView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("CorsairBossRank", Json{{"rankType", 2}});
    });
    wire("btnReward", [](CorsairBossView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("CorsairBossRewardView", Json());
    });
    // Goes by _open, the state last drawn, and not by the schedule that isOpenNow also consults.
    wire("btnReport", [](CorsairBossView& v) {
        if (v.isOpen() && g_tipManager) g_tipManager->showTipLayerWithParams("CorsairReport", Json());
    });
    // onDataRsp ends with the same call but returns early without a boss manager; this one sets
    // the red point in that case too.
    updateRedPoint();
    wire("btnShop", [](CorsairBossView&) {
        if (g_sceneManager)
            g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "CorsairShopView"}},
                                          Json{{"folder", FOLDER}, {"view", "CorsairView"}});
    });
    wire("btnCamp", [](CorsairBossView& v) { v.onCampButton(); });
    wire("btnTeam", [](CorsairBossView&) {
        if (!g_tipManager || !g_petManager) return;
        g_tipManager->showArrangeCurrentTeam(true);
    });
    wire("btnBuy", [](CorsairBossView& v) { v.openBuyDialog(); });
    // Drawing before asking fills the screen with what the manager already holds while the request
    // is under way. It also sets _refreshTime, so the opening request can already carry a
    // refreshTime.
    onDataRsp();
    refresh(true);
}

void CorsairBossView::refresh(bool masked) {
    if (!g_svrManager) return;
    // With the timer stopped, no timed refresh is sent on top of this one. Whoever adds another
    // way out of the request must start the ticks again, or the countdown stands still.
    _timer = platform::Registration();
    SvrManager::SendOptions options;
    options.showMask = masked;
    // A refresh that fails leaves nothing to fight after: the next timed one must not.
    options.onFailure = whileAlive([this] {
        _challengeAsked = false;
        // Starts the count of ticks from 0 again, so the next timed attempt is a full round away.
        startTicks();
    });
    Json params = Json::object();
    // The server time at which the last data was drawn; 0 means that none has been drawn yet, and
    // the field is then left out.
    if (_refreshTime > 0) params["refreshTime"] = _refreshTime;
    // The reply itself is not read here: onDataRsp takes everything from the manager, which must
    // therefore be up to date when the callback runs.
    g_svrManager->s_httpRequest("getPirateBossData",
                                whileAlive([this](const Json&, const std::string&) { onDataRsp(); }), params, options);
}

void CorsairBossView::startTicks() {
    _ticks = 0;
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
    // The first tick runs at once, so the countdown text does not lag a second behind. It also
    // counts: _ticks is 1 after it and 8 after seven more seconds, and the tick after that, 8
    // seconds from the start, asks again.
    tick();
}

// The manager's flag is as old as the last data. The schedule is asked as well so that a screen
// opened before the event notices its start and begins to refresh by itself.
bool CorsairBossView::isOpenNow() const {
    if (g_pirateBossManager && g_pirateBossManager->checkIsOpen()) return true;
    return PirateBossManager::isScheduledAt(g_svrManager ? g_svrManager->getNowServerTime() : 0);
}

void CorsairBossView::tick() {
    // While closed, the timer keeps running but neither draws nor counts; each tick only checks
    // whether the event has begun.
    if (!isOpenNow()) return;
    // The countdown asks again only once it has run down here; a reply that brings 0 waits
    // for the 8-tick refresh, or every reply would ask at once again.
    if (_ticks >= kRefreshTicks || _ranDown) {
        // Cleared before asking: if the refresh fails, startTicks calls tick at once, and a flag
        // still set would send the next request immediately, again and again.
        _ranDown = false;
        refresh(false);
        return;
    }
    // 3725 seconds give 1, 2 and 5: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5.
    setText("lblCountdown", texts::get(kTextCountdown, _countdown / 3600, _countdown / 60 % 60, _countdown % 60));
    ++_ticks;
    // Counted down after drawing: from 3 the ticks show 3, 2 and 1, the third sets the flag, and
    // the fourth asks for data instead of drawing. A countdown that is 0 from the start never sets
    // it.
    if (_countdown > 0 && --_countdown == 0) _ranDown = true;
}

void CorsairBossView::updateRand() {
    if (!g_pirateBossManager) return;
    const PirateBossManager& boss = *g_pirateBossManager;
    setText("lblHonorRank",
            lazy::intToString(static_cast<double>(boss.getHonorScore())) + "(" + placeText(boss.getHonorRank()) + ")");
    setText("lblDamageRank", lazy::intToString(static_cast<double>(boss.getDamageScore())) + "(" +
                                       placeText(boss.getDamageRank()) + ")");
    // This screen names only the first two guilds.
    const int64_t guild = boss.getAllianceHonorRank();
    // Guild place 3 therefore reads as unranked here, although placeText would give it a number.
    setText("lblGuildRank",
            "(" + (guild == 1 || guild == 2 ? texts::get(kTextRank, guild) : texts::get(kTextUnranked)) + ")");
}

// Relies on onDataRsp for a manager, a layout and an up-to-date _open, and tests none of them
// itself.
void CorsairBossView::drawState() {
    const bool open = _open;
    const Json info = g_pirateBossManager->getBossInfo();
    const bool hasBoss = JsonField::find(info, "bossID") != nullptr;
    const int64_t camp = JsonField::wholeOr(g_pirateBossManager->getBossRoleInfo(), "camp", 0);
    show("imgClosedFrame", !open);
    show("btnTeam", open);
    show("btnReport", open);
    show("pnlFooter", open);
    // Camp 0 stands for no camp, and the camp panel is then hidden even while the event is open.
    show("nodeCamp", open && camp != 0);
    show("pnlClosed", !open);

    _boss->setVisible(hasBoss);
    // showDamageLines reads this position, so the state has to be drawn before the lines are
    // placed.
    _boss->setPositionX(open ? kOpenBossX : kClosedBossX);
    _boss->setHPBarVisible(open);
    _boss->setNameBarShowSpecial(!open);
    if (hasBoss) _boss->setData(open);

    // The list has two shapes: an array while open, an object with number keys while closed. If
    // the shape does not fit the state, the rows are filled as empty ones.
    const Json list = g_pirateBossManager->getCampHonorList();
    if (open) {
        // Keeps the index inside the three pictures, camp 1 taking the first; with another number
        // the button keeps the picture it has.
        if (camp >= 1 && camp <= 3)
            if (auto button = part<platform::ui::Button>("btnCamp"))
                button->loadTextures(kCampPictures[camp - 1], kCampPictures[camp - 1], "");
        // All rows are written each time, also those without an entry, so a shorter list leaves no
        // names standing from the one before.
        for (int i = 0; i < kCampRows; ++i) {
            const std::string row = std::to_string(i + 1);
            const Json* entry = list.is_array() ? listEntry(list, i) : nullptr;
            const Json none = Json::object();
            setText("lblCampName" + row, entryName(entry ? *entry : none));
            setText("lblCampScore" + row, entryScore(entry ? *entry : none));
        }
    } else {
        for (int i = 0; i < kScheduleRows; ++i) {
            const std::string row = std::to_string(i + 1);
            const Json* entry = list.is_object() ? listEntry(list, i) : nullptr;
            const Json none = Json::object();
            setText("lblScheduleName" + row, entryName(entry ? *entry : none));
            setText("lblScheduleScore" + row, entryScore(entry ? *entry : none));
        }
    }
}

void CorsairBossView::updateRedPoint() {
    show("imgRewardRed", g_riskManager && g_riskManager->isBossAward());
}

void CorsairBossView::onDataRsp() {
    // Covers the unchecked uses of the manager and of _boss in the steps below, drawState and
    // showDamageLines included.
    if (!g_pirateBossManager || !hasLayout()) return;
    _timer = platform::Registration();
    _ticks = 0;
    _countdown = g_pirateBossManager->getChallengeResetTime();
    _ranDown = false;
    // The only place that sets _open, so a tap on the boss and the report button follow what the
    // screen shows, even when the schedule has moved on since.
    _open = g_pirateBossManager->checkIsOpen();
    drawState();
    updateRand();
    // Must come after _countdown and _ranDown are set, because its first tick draws and counts at
    // once.
    startTicks();
    showDamageLines();
    const Json& record = g_pirateBossManager->getBossRoleInfo();
    setText("lblChallenges", texts::get(kTextChallenges, JsonField::wholeOr(record, "challenge_num", 0)));
    if (_challengeAsked) {
        // Cleared before the challenge starts, so another redraw does not start it a second time.
        // The fight comes after the drawing so that the widget has the new data.
        _challengeAsked = false;
        _boss->onFight();
    }
    if (_showRewardLayer) {
        // Cleared first for the same reason: the rewards open by themselves once, not after each
        // refresh.
        _showRewardLayer = false;
        if (g_tipManager) g_tipManager->showTipLayerWithParams("CorsairBossRewardView", Json());
    }
    updateRedPoint();
    if (g_svrManager) _refreshTime = g_svrManager->getNowServerTime();
}

void CorsairBossView::showDamageLines() {
    const Json lines = g_pirateBossManager->getDamageLan();
    // Anything but an array means that there are no lines to show.
    if (!lines.is_array() || !_boss) return;
    // Stacked upwards from the top centre of the boss.
    const platform::Size size = _boss->getContentSize();
    const platform::Vec2 top(_boss->getPositionX(), _boss->getPositionY() + size.height);
    int index = 0;
    for (const Json& line : lines) {
        // Entries that are no text are skipped without raising `index`, so they leave no gap in
        // the stack.
        if (!line.is_string()) continue;
        auto label = platform::ui::Text::create(line.get<std::string>(), "", kDamageSize);
        label->setName(kDamageLineName);
        label->setAnchorPoint(platform::Vec2(0.5f, 0));
        label->setTextColor(platform::Color4B(60, 220, 60, 255));
        label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        // The first line sits on the top edge of the boss and each further one 30 higher.
        label->setPosition(platform::Vec2(top.x, top.y + index * kDamageLineHeight));
        label->setScale(0);
        root()->addChild(label, 10);
        // The label lives for 0.1 + 2 + 0.5 = 2.6 seconds from the start of the action and then
        // removes itself; nothing else here takes it down.
        label->runAction(platform::Sequence::create(
            {platform::ScaleTo::create(kDamagePop, 1), platform::DelayTime::create(kDamageHold),
             platform::MoveBy::create(kDamageRiseSeconds, platform::Vec2(0, kDamageRise)),
             platform::RemoveSelf::create()}));
        ++index;
    }
}

// Looks only at direct children of the root, where showDamageLines adds the labels. Lines of an
// earlier reply count until they have removed themselves.
int CorsairBossView::damageLines() const {
    int count = 0;
    if (hasLayout())
        for (const auto& child : root()->getChildren())
            if (child->getName() == kDamageLineName) ++count;
    return count;
}

void CorsairBossView::onCampButton() {
    // A tap during the slide would start a second move beside the first, so the panel is locked
    // until the CallFunc at the end of the sequence.
    if (_campMoving) return;
    auto panel = part("pnlCamp");
    if (!panel) return;
    _campMoving = true;
    _campIn = !_campIn;
    // Worked out from the resting place and not from where the panel stands, so repeated slides do
    // not drift. With a resting x of -200 and a width of 200 it moves to 0 and back to -200.
    const float x = _campIn ? _campOutX + panel->getContentSize().width : _campOutX;
    panel->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kCampSlideSeconds, platform::Vec2(x, panel->getPositionY())),
         platform::CallFunc::create(whileAlive([this] { _campMoving = false; }))}));
    if (auto arrow = part("imgArrow"))
        arrow->runAction(platform::RotateTo::create(kCampSlideSeconds, _campIn ? 180 : 0));
}

void CorsairBossView::onBossTapped() {
    if (!_open) return;
    // Set before the request because onDataRsp reads it. The fight then starts on fresh data, and
    // the failure handler in refresh takes the wish back.
    _challengeAsked = true;
    refresh(true);
}

void CorsairBossView::openBuyDialog() {
    if (!g_tipManager) return;
    TipManager::TipArgs args;
    // The dialog only returns the amount through this callback; the request itself is sent by this
    // view.
    args.reply = whileAlive([this](const Json& amount) { buyChallengeNum(JsonField::whole(amount).value_or(0)); });
    g_tipManager->showTipLayer(kBuyTip, std::move(args));
}

void CorsairBossView::buyChallengeNum(int64_t count) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("boosBuyChallengeNum", whileAlive([this](const Json&, const std::string&) {
                                    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBought));
                                    // Redraws from the manager, challenges left included, without
                                    // sending another getPirateBossData.
                                    onDataRsp();
                                }),
                                Json{{"buyNum", count}});
}
