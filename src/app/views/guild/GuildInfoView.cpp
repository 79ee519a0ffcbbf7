/*
 * Drives a three-tab guild screen from two sources: the record held by the guild manager, which
 * fills the information panel at once, and two server requests, whose replies build the member
 * list and the event log. A tab change first clears both lists, then fills the panel or sends the
 * request. Replies may arrive after the player has moved on, so the handlers store their data and
 * build only when their own tab is still current. The member rows and their cells are kept in the
 * same order, which removing a kicked member relies on. Events from the game context refresh the
 * panel and the red point between onEnter and onExit.
 */
#include "app/views/guild/GuildInfoView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_GuildIcon.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/guild/GuildMemberCell.h"
#include "app/views/guild/GuildMessageCell.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Registration happens as a side effect of initialising this constant, so nothing has to read its
// value.
const bool registered = CityViewClass::add<GuildInfoView>([] { return GuildInfoView::create(); });

// The names from the system model are taken as a whole or not at all: with a list of two or four
// names all three tabs fall back to the built-in texts, so there is one label for each tab.
std::vector<std::string> tabLabels() {
    if (g_systemModelManager)
        if (auto names = g_systemModelManager->getSystemFuncsNames("guildInfo"); names && names->size() == 3)
            return *names;
    return {texts::get(GuildInfoView::kTextInfo), texts::get(GuildInfoView::kTextMembers),
            texts::get(GuildInfoView::kTextLog)};
}

const platform::Color4B kOutline(0, 0, 0, 255);
constexpr float kReturnShift = 96;
constexpr float kListBottom = 125, kListTop = 835, kFlyDistance = 640, kFlyTime = 0.25f, kFlyStep = 0.05f;
constexpr float kLogWidth = 630, kLogBottom = 130, kLogTop = 825;

// Gives 2 for the leader, 1 for a vice leader and 0 for an ordinary member. A missing manager or a
// record without a rank also gives 0, so the officer controls stay hidden until the rank is known.
int64_t ownRank() { return g_guildManager ? JsonField::wholeOr(g_guildManager->getSelfInfo(), "rank", 0) : 0; }

// Slides a node in from 640 to the right of its present place, so it must be positioned before the
// call. Starts are staggered by index: index 3 waits 0.15 s and lands after 0.4 s.
void flyIn(const std::shared_ptr<platform::Node>& node, size_t index) {
    const platform::Vec2 home = node->getPosition();
    node->setPositionX(home.x + kFlyDistance);
    node->runAction(platform::Sequence::create({platform::DelayTime::create(kFlyStep * static_cast<float>(index)),
                                                platform::MoveTo::create(kFlyTime, home)}));
}

}  // namespace

std::shared_ptr<GuildInfoView> GuildInfoView::create() {
    return platform::ui::create<GuildInfoView>(tabLabels());
}

GuildInfoView::GuildInfoView(const std::vector<std::string>& labels) : Screen(labels) { setName(VIEW); }
GuildInfoView::~GuildInfoView() = default;

// Order matters here: the buttons and the red point must exist before fillInfo and refreshRedPoint
// set their state, and the first tab is selected last, when the panel is ready.
void GuildInfoView::init() {
    _return = addReturnButton();
    _return->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onReturn(); }));
    // The tabs move right by 96 to leave room for the return button. Button indices start at 1.
    if (_group)
        for (int i = 1; i <= 3; ++i)
            if (auto tab = _group->getButtonByIndex(i)) tab->setPositionX(tab->getPositionX() + kReturnShift);

    // The guild's panel of the first tab, over the frame.
    if (loadLayout(kPanelLayout, false)) {
        root()->setLocalZOrder(kFrameZ + 1);
        if (auto holder = part("guildIcon"))
            if ((_emblem = c_Base::createNode_ccs("c_GuildIcon"))) {
                _emblem->setName("emblem");
                holder->addChild(_emblem);
                if (auto* icon = c_Base::viewOf<c_GuildIcon>(_emblem.get()))
                    icon->enableIconClick(whileAlive([this](c_GuildIcon&) { onEmblem(); }));
            }
        if (auto name = part<platform::ui::Text>("lblName")) name->enableOutline(kOutline, 2);
        // The notices wrap at a width of 560; the height of 0 sets no fixed height.
        for (const char* notice : {"lblInner", "lblOuter"})
            if (auto label = part<platform::ui::Text>(notice))
                label->setTextAreaSize(platform::Size(560, 0));
        setText("lblInnerCap", texts::get(kTextInnerCap));
        setText("lblOuterCap", texts::get(kTextOuterCap));
        // The handlers capture nothing, so they convert to plain function pointers and receive the
        // view as an argument.
        const struct {
            const char* name;
            int text;
            void (*action)(GuildInfoView&);
        } buttons[] = {
            {"btnInner", kTextEdit, [](GuildInfoView& v) { v.onEditNotice(1); }},
            {"btnOuter", kTextEdit, [](GuildInfoView& v) { v.onEditNotice(2); }},
            {"btnApply", kTextApplicants, [](GuildInfoView& v) { v.onApplicants(); }},
            {"btnDisband", kTextDisband, [](GuildInfoView& v) { v.onDisband(); }},
        };
        for (const auto& b : buttons)
            if (auto button = part<platform::ui::Button>(b.name)) {
                button->setTitleText(texts::get(b.text));
                // Copied out of the row because the table is a local of init, while the click
                // handler runs long after init has returned.
                auto action = b.action;
                button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
            }
        if (auto apply = part("btnApply")) {
            // The layout's own place must be read before the first fillInfo, which may move the
            // button to kViceApplyX.
            _applyX = apply->getPositionX();
            _redPoint = lazy::addRedPoint(apply, platform::Vec2(65, 20), 10);
            if (_redPoint) _redPoint->setName("redPoint");
        }
    }
    fillInfo();
    refreshRedPoint();
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    setCurrentCheckBox(1);
}

// Clearing first keeps a repeated onEnter from leaving two sets of listeners. Changes sent while
// the screen was off the stage are not replayed here; the panel catches up at the next fillInfo.
void GuildInfoView::onEnter() {
    Screen::onEnter();
    _listeners.clear();
    if (!g_gameContext) return;
    _listeners.push_back(g_gameContext->addEvt(GUILD_MSG::ALLIANCEDB_CHANGED, whileAlive([this](Json&) { fillInfo(); })));
    _listeners.push_back(g_gameContext->addEvt(AWARD_CENTER::GET_DATA, whileAlive([this](Json&) { refreshRedPoint(); })));
}

void GuildInfoView::onExit() {
    _listeners.clear();
    Screen::onExit();
}

// Answers true once per tab and remembers it for the life of the view, so later rebuilds appear
// without the animation. The index is the tab number from 1, which is why _shown has four entries
// and entry 0 stays unused.
bool GuildInfoView::firstShow(int tab) {
    const bool first = !_shown[tab];
    _shown[tab] = true;
    return first;
}

// Takes the list nodes off the screen and drops the references together, so a later null check
// tells whether a list is present. The data in _members and _events stays.
void GuildInfoView::removeLists() {
    if (_memberList) _memberList->removeFromParent();
    if (_eventList) _eventList->removeFromParent();
    if (_logFrame) _logFrame->removeFromParent();
    _memberList.reset();
    _eventList.reset();
    _logFrame.reset();
    _cells.clear();
}

// The panel is hidden rather than destroyed, since it is built once in init. Tabs 2 and 3 stay
// empty until the reply arrives, because the old lists are removed before the request goes out.
void GuildInfoView::showListByType(int index) {
    if (hasLayout()) root()->setVisible(index == 1);
    removeLists();
    if (index == 1) {
        fillInfo();
        return;
    }
    if (!g_svrManager) return;
    if (index == 2) {
        requestMembers();
        return;
    }
    g_svrManager->s_httpRequest("AllianceRecordEvent",
                                whileAlive([this](const Json& reply, const std::string&) { onEvents(reply); }),
                                Json::object());
}

// Can be called at any time and as often as needed: it reads the record afresh and sets every
// control it governs, including hiding buttons after a loss of rank.
void GuildInfoView::fillInfo() {
    if (!g_guildManager || !hasLayout()) return;
    const Json& base = g_guildManager->getBaseInfo();
    // Without a guild id there is no usable record, so the panel keeps what it shows instead of
    // being filled with blanks.
    if (!base.contains("alliance_id") || base["alliance_id"].is_null()) return;
    if (auto* icon = _emblem ? c_Base::viewOf<c_GuildIcon>(_emblem.get()) : nullptr) icon->setData(base);
    // Names and notices are players' words: plain labels.
    setText("lblName", JsonField::textOr(base, "alliance_name", ""));
    const int64_t level = JsonField::wholeOr(base, "level", 0);
    setText("lblLevel", texts::caption(kTextLevel) + std::to_string(level));
    setText("lblMember", texts::get(kTextMemberCount, JsonField::wholeOr(base, "member_num", 0), g_guildManager->getMaxMemberNum()));
    setText("lblLeader", texts::get(kTextLeader, JsonField::textOr(base, "leader_name", "")));
    const std::string inner = JsonField::textOr(base, "internal_notice", "");
    const std::string outer = JsonField::textOr(base, "external_notice", "");
    setText("lblInner", inner.empty() ? texts::get(kTextNoInner) : inner);
    setText("lblOuter", outer.empty() ? texts::get(kTextNoOuter) : outer);
    const int64_t exp = JsonField::wholeOr(base, "exp", 0);
    const int64_t need = g_guildManager->getNeedExp(level);
    auto bar = part<platform::ui::LoadingBar>("barExp");
    // Guards the division, as no experience may be needed at a level. The percentage is rounded
    // down, so 199 of 200 gives 99 and the bar reads full only when the requirement is met.
    if (need > 0) {
        if (bar) bar->setPercent(static_cast<float>(std::floor(100.0 * static_cast<double>(exp) / static_cast<double>(need))));
        setText("lblExp", std::to_string(exp) + "/" + std::to_string(need));
    } else if (bar) {
        bar->setPercent(0);
    }
    const int64_t rank = ownRank();
    const bool officer = rank == 1 || rank == 2;
    for (const char* edit : {"btnInner", "btnOuter"})
        if (auto button = part(edit)) button->setVisible(officer);
    if (auto apply = part("btnApply")) {
        apply->setVisible(officer);
        // A vice leader has no disband button beside this one, so the applicant button goes to x
        // 320; otherwise it returns to the place saved in init. Setting it both ways lets a change
        // of rank take effect on an open screen.
        apply->setPositionX(rank == 1 ? kViceApplyX : _applyX);
    }
    show("btnDisband", rank == 2);
}

void GuildInfoView::refreshRedPoint() {
    if (_redPoint) _redPoint->setVisible(g_guildManager && g_guildManager->isAllianceApplyAvaliable());
}

// Type 1 edits the inner notice, any other value the outer one. The text is taken from the label,
// so with no notice set the editor opens with the placeholder shown there.
void GuildInfoView::onEditNotice(int type) {
    if (ownRank() == 0 || !g_tipManager) return;
    std::string shown;
    if (auto label = part<platform::ui::Text>(type == 1 ? "lblInner" : "lblOuter"))
        shown = label->getString();
    g_tipManager->showGuildInputView(type, shown);
}

void GuildInfoView::onApplicants() {
    if (g_tipManager) g_tipManager->showGuildApplyCheckView();
}

void GuildInfoView::onEmblem() {
    if (g_tipManager) g_tipManager->showGuildLogoView();
}

void GuildInfoView::onDisband() {
    if (!g_guildManager || !g_tipManager) return;
    // The limit is inclusive: a guild of 10 gets the confirmation, one of 11 just the message.
    if (JsonField::wholeOr(g_guildManager->getBaseInfo(), "member_num", 0) > kDisbandMost) {
        g_tipManager->flyMsg(texts::get(kTextTooMany));
        return;
    }
    g_tipManager->showConfirm(whileAlive([this](int button) {
                                  // Button 2 is the confirming one; any other answer leaves the
                                  // guild as it is.
                                  if (button != 2 || !g_svrManager) return;
                                  // This callback uses no member of the view, so it needs no
                                  // whileAlive guard and can change the screen even if the view
                                  // has gone.
                                  g_svrManager->s_httpRequest("AllianceDisband", [](const Json&, const std::string&) {
                                      if (g_sceneManager) g_sceneManager->changeViewBySysID(kListSystem);
                                  },
                                                              Json::object());
                              }),
                              texts::get(kTextDisbandTitle), texts::get(kTextDisbandAsk), texts::get(kTextKeep),
                              texts::get(kTextSure));
}

void GuildInfoView::onReturn() {
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "main"}, {"view", "MainView"}});
}

// ---- members ----

void GuildInfoView::sortMembers(std::vector<Json>& rows, int64_t selfID) {
    auto rank = [](const Json& row) { return JsonField::wholeOr(row, "rank", 0); };
    auto id = [](const Json& row) { return JsonField::wholeOr(row, "roleID", 0); };
    // Each test decides only when the two rows differ in it, otherwise the next one is asked,
    // which keeps the ordering consistent for the sort. With selfID 7, rows of id 9 rank 0, id 7
    // rank 0, id 3 rank 1 and id 5 rank 2 come out as 5, 3, 7, 9.
    std::stable_sort(rows.begin(), rows.end(), [&](const Json& a, const Json& b) {
        if ((rank(a) == 2) != (rank(b) == 2)) return rank(a) == 2;
        if ((rank(a) == 1) != (rank(b) == 1)) return rank(a) == 1;
        if ((id(a) == selfID) != (id(b) == selfID)) return id(a) == selfID;
        return id(a) < id(b);
    });
}

void GuildInfoView::requestMembers() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceMembers",
                                    whileAlive([this](const Json& reply, const std::string&) { onMembers(reply); }),
                                    Json::object());
}

// A reply that is not an array empties the list, and entries that are not objects are skipped.
// Sorting comes before building because the cells take their order from _members.
void GuildInfoView::onMembers(const Json& reply) {
    _members.clear();
    if (reply.is_array())
        for (const Json& row : reply)
            if (row.is_object()) _members.push_back(row);
    sortMembers(_members, g_selfModel ? g_selfModel->getRoleID() : 0);
    if (getCurrentCheckBox() == 2) buildMembers();
}

// Builds one cell per row of _members, in the same order, replacing any earlier list.
void GuildInfoView::buildMembers() {
    const bool animate = firstShow(2);
    if (_memberList) _memberList->removeFromParent();
    _cells.clear();
    // Height beyond 960 goes to the list by lowering its bottom edge. At a visible height of 1136,
    // extra is 176: the list is 886 high instead of 710 and starts at -51, so its top stays at
    // 835.
    const float extra = std::max(0.0f, platform::Director::getInstance().getVisibleSize().height - 960);
    _memberList = platform::ui::ListView::create();
    _memberList->setName("memberList");
    _memberList->setContentSize(platform::Size(GuildMemberCell::kWidth, kListTop - kListBottom + extra));
    _memberList->setPosition(platform::Vec2(0, kListBottom - extra));
    addChild(_memberList, kFrameZ + 1);
    auto self = std::static_pointer_cast<GuildInfoView>(shared_from_this());
    for (size_t i = 0; i < _members.size(); ++i) {
        auto cell = platform::ui::create<GuildMemberCell>(_members[i]);
        cell->setDelegate(self);
        auto item = platform::ui::Layout::create();
        item->setContentSize(platform::Size(GuildMemberCell::kWidth, GuildMemberCell::kHeight));
        item->addChild(cell);
        _memberList->pushBackCustomItem(item);
        _cells.push_back(cell);
        // The cell moves inside its item, so the list's own layout of the items is not disturbed
        // by the animation.
        if (animate) flyIn(cell, i);
    }
    _memberList->doLayout();
    _memberList->jumpToTop();
}

// Removes the member without asking the server again. The list item, the cell and the row share
// one index, so all three must go together; the return follows at once because the index is no
// longer valid after the erase. An id that is not listed changes nothing.
void GuildInfoView::onKickRsp(int64_t roleID) {
    for (size_t i = 0; i < _cells.size(); ++i)
        if (_cells[i]->roleID() == roleID) {
            if (_memberList) _memberList->removeItem(static_cast<int>(i));
            _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(i));
            _members.erase(_members.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// ---- event log ----

std::vector<GuildInfoView::Event> GuildInfoView::eventsOf(const Json& reply) {
    // In the reply the key is the event's text and the value its time. A time that cannot be read
    // counts as 0 and so sorts to the top; equal times keep the order of the reply object.
    std::vector<Event> events;
    if (!reply.is_object()) return events;
    for (auto it = reply.begin(); it != reply.end(); ++it)
        events.push_back({JsonField::whole(it.value()).value_or(0), it.key()});
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    return events;
}

void GuildInfoView::onEvents(const Json& reply) {
    _events = eventsOf(reply);
    if (getCurrentCheckBox() != 3) return;
    // Asked only after the tab check, so a reply that comes too late does not use up the first
    // animation.
    const bool animate = firstShow(3);
    removeLists();
    const float extra = std::max(0.0f, platform::Director::getInstance().getVisibleSize().height - 960);
    const float height = kLogTop - kLogBottom + extra;
    auto frame = platform::ui::ImageView::create(kLogBackground);
    frame->setName("logFrame");
    frame->setContentSize(platform::Size(kLogWidth, height + 10));
    frame->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // The frame is centred on the list's area and 10 higher than it, so it shows 5 above and 5
    // below.
    frame->setPosition(platform::Vec2(320, kLogBottom - extra + height / 2));
    addChild(frame, kFrameZ + 1);
    _logFrame = frame;
    _eventList = SourceListView::create(platform::Size(kLogRowWidth, height), kLogRowHeight);
    _eventList->setName("eventList");
    _eventList->setPosition(platform::Vec2((640 - kLogRowWidth) / 2, kLogBottom - extra));
    // Both functions read _events when the list calls them, so _events must stay in step with the
    // list; the index check yields an empty cell for a row that no longer exists.
    _eventList->setSource(SourceListView::cells([this] { return _events.size(); },
                                                [this](size_t index) -> platform::NodePtr {
                                                    auto cell = platform::ui::create<GuildMessageCell>();
                                                    if (index < _events.size())
                                                        cell->updateView(Json{{"time", _events[index].time}, {"text", _events[index].text}});
                                                    return cell;
                                                }));
    addChild(_eventList, kFrameZ + 2);
    _eventList->reloadData();
    const int fits = static_cast<int>(std::ceil(height / kLogRowHeight));
    const int count = static_cast<int>(_events.size());
    // Opens at the newest event. With no extra height the area is 695, so 6 rows of 120 are needed
    // to cover it and 25 of the first is cut off: 10 events jump to row 4 with an offset of 25.
    // Fewer than 6 rows fit whole and need no jump.
    if (count >= fits) _eventList->jumpToRow(count - fits, static_cast<float>(fits) * kLogRowHeight - height);
    if (animate) flyIn(_eventList, 0);
}
