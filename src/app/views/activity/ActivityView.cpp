/*
 * Runs the activity hub from request to display. init() places the parts and starts query(); once
 * the daily data is in, onDailyData() fixes _acts, and the strip and the pages are built from it.
 * _acts, _icons, _pages and _contents share one order, and the methods that take an index count
 * from 1 while the vectors and the page view count from 0. Taps and swipes meet in
 * onPageChanged(), which moves the strip, builds the pages near the current one and removes the
 * rest.
 */
#include "app/views/activity/ActivityView.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_TopItemListView.h"
#include "app/views/CityViewClass.h"
#include "app/views/activity/ActivityPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageView.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::Vec2;

namespace {

const bool registered = CityViewClass::addReceiving<ActivityView>();

constexpr const char* kRedPointImage = "ui/public/public_551.png";
constexpr float kCaptionSize = 18;
constexpr float kCaptionWidth = c_TopItemListView::kItemWidth - 6;
constexpr Vec2 kRedPointAt{40, 40};
constexpr Vec2 kCaptionAt{0, -46};
constexpr Vec2 kIconInItem{c_TopItemListView::kItemWidth / 2, c_TopItemListView::kItemHeight / 2 + 10};

// The activity each sub-entry of the system opens on, by the view id's last digit; the
// sixth is the register-day top-up's, which the store names.
Json activityOfTab(int64_t tab) {
    switch (tab) {
        case 2: return Json(10207);
        case 3: return Json(10003);
        case 4: return Json(8027);
        case 5: return Json(1);
        case 6:
            // With no manager or no such activity the result is null, so receive() adds no
            // activity and the hub falls back to its other choices.
            if (g_activityManager)
                if (auto act = g_activityManager->getActivity108ActID()) return *act;
            return Json();
        default: return Json();
    }
}

}  // namespace

ActivityView::ActivityView() { setName(VIEW); }
ActivityView::~ActivityView() = default;

c_TopItemListView* ActivityView::strip() const {
    return _stripNode ? c_Base::viewOf<c_TopItemListView>(_stripNode.get()) : nullptr;
}

void ActivityView::init() {
    // The screen's extra height alone: with 100 extra, pageSize() is 870 high and sub is 100, so
    // the frame grows by 100 and the header parts move up by 100.
    const float sub = static_cast<float>(ActivityPage::pageSize().height - ActivityPage::kPageHeight);
    if (auto frame = optionalPart("frame")) {
        const platform::Size size = frame->getContentSize();
        frame->setContentSize(platform::Size(size.width, size.height + sub));
    }
    // The strip and the way back stay under the header; the pages take the extra height.
    for (const char* name : {"ProjectNode", "btnReturn"})
        if (auto node = optionalPart(name)) node->setPositionY(node->getPositionY() + sub);
    onClick("btnReturn", [this] { onReturn(); });
    if (auto holder = part("ProjectNode")) {
        _stripNode = c_Base::createNode_ccs("c_TopItemListView");
        if (_stripNode) holder->addChild(_stripNode);
    }
    // Comes last because the answer leads to buildStrip(), which needs the strip node made above.
    query();
}

void ActivityView::query() {
    if (!g_svrManager || !g_activityManager) return;
    // The daily request is wrapped so that it can be sent at once or from the configuration's
    // answer. In the second case onDailyData() reads the list only after both answers are in.
    auto daily = whileAlive([this] {
        g_svrManager->s_httpRequest("queryDailyDB", whileAlive([this](const Json&, const std::string&) { onDailyData(); }));
    });
    if (g_activityManager->needRefreshQueryActivityConfig())
        g_svrManager->s_httpRequest("queryActivityConfig", whileAlive([daily](const Json&, const std::string&) mutable { daily(); }));
    else
        daily();
}

void ActivityView::receive(const Json& data) {
    // Anything but an object becomes an empty one, so the key lookups and the insertion below work
    // on an object.
    _openData = data.is_object() ? data : Json::object();
    // An activity named by the caller wins over the tab. Without one, selViewIndex 3 opens on
    // activity 10003, and an unknown tab adds nothing.
    if (!_openData.contains("activity")) {
        const Json activity = activityOfTab(JsonField::wholeOr(_openData, "selViewIndex", 0));
        if (!activity.is_null()) _openData["activity"] = activity;
    }
}

void ActivityView::onEnter() {
    Screen::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(TOPUP_MSG::TOPUP, whileAlive([this](Json&) { onTopup(); })));
    // A hub that comes back hears its activities again: its handles went when it left.
    if (_ready) listenToActivities();
}

void ActivityView::onReturn() {
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "main"}, {"view", "MainView"}});
}

Json ActivityView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

void ActivityView::onDailyData() {
    // A second answer must not rebuild the lists, because the icons, the pages and the current
    // index all refer to positions in the first one.
    if (_ready || !g_activityManager) return;
    _ready = true;
    _acts = Json::array();
    for (const Json& entry : g_activityManager->getActivityConfig()) {
        const int64_t tp = JsonField::wholeOr(entry, "tp", -1);
        // An icon without a page would part icon i from page i.
        if (!ActivityPageTable::has(tp)) {
            platform::Log::warning("activity: no page of type {} for activity {}", tp,
                                   JsonField::shownTextAt(entry, "activity"));
            continue;
        }
        _acts.push_back(entry);
    }
    // The strip comes before the pages, because buildPages() may end in onPageChanged(), which
    // selects an icon in it.
    buildStrip();
    // If the data arrives while the hub is off the stage, onEnter() subscribes instead, since it
    // finds _ready set. Between them, one stay on the stage subscribes once.
    if (isRunning()) listenToActivities();
    buildPages();
}

void ActivityView::listenToActivities() {
    if (!g_gameContext) return;
    for (const Json& entry : _acts) {
        const int64_t activity = JsonField::wholeOr(entry, "activity", 0);
        keep(g_gameContext->addEvt(ActivityPage::eventName(activity), whileAlive([this](Json& event) {
            const Json* param = JsonField::find(event, "param");
            if (param) refreshRedPoint(JsonField::wholeOr(*param, "activity", 0));
        })));
    }
}

std::shared_ptr<platform::Node> ActivityView::makeIcon(const Json& entry) const {
    auto icon = platform::Node::create();
    icon->setName("activityIcon");
    auto image = platform::Sprite::create(fmt::format(kIconImage, JsonField::textOr(entry, "activity_icon", "")));
    // An icon whose image is missing is still returned with its caption, so the icons keep their
    // positions against _acts.
    if (image) icon->addChild(image);
    auto caption = platform::Label::createWithSystemFont(JsonField::textOr(entry, "activity_name", ""), "Arial",
                                                         kCaptionSize);
    caption->setName(kCaptionName);
    caption->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    caption->setPosition(kCaptionAt);
    // A long name is drawn smaller rather than over its neighbours.
    if (const float width = caption->getContentSize().width; width > kCaptionWidth)
        caption->setScale(kCaptionWidth / width);
    icon->addChild(caption, 1);
    auto point = platform::Sprite::create(kRedPointImage);
    if (point) {
        point->setName(kRedPointName);
        point->setPosition(kRedPointAt);
        // Hidden until showRedPoint() has asked the activity manager.
        point->setVisible(false);
        icon->addChild(point, 2);
    }
    return icon;
}

void ActivityView::buildStrip() {
    _icons.clear();
    for (const Json& entry : _acts) _icons.push_back(makeIcon(entry));
    // Runs before the strip is looked up, so isRedPointShown() answers correctly even when there
    // is no strip.
    for (int i = 1; i <= static_cast<int>(_icons.size()); ++i) showRedPoint(i);
    auto* view = strip();
    if (!view) return;
    c_TopItemListView::Options options;
    options.offset = kIconInItem;
    options.selectedEffect = true;
    // While this flag is up onIndexChanged() returns at once, so a selection reported during
    // filling is not taken for a player's tap.
    _quietStrip = true;
    view->setData(_icons, options);
    _quietStrip = false;
    view->setDelegate(whileAlive([this](int index) { onIndexChanged(index); }));
}

void ActivityView::buildPages() {
    const platform::Size area = ActivityPage::pageSize();
    _pageView = platform::ui::PageView::create();
    _pageView->setName("pageView");
    _pageView->setContentSize(area);
    _pages.clear();
    // Null marks a page that is not built, which is what buildPage() tests before making one.
    _contents.assign(_acts.size(), nullptr);
    for (size_t i = 0; i < _acts.size(); ++i) {
        auto page = platform::ui::Layout::create();
        page->setContentSize(area);
        // Each entry gets an empty page for good. Only the content inside comes and goes, so page
        // indexes do not shift when distant pages are removed.
        _pageView->addPage(page);
        _pages.push_back(page);
    }
    if (auto holder = optionalPart("pagePanel"))
        holder->addChild(_pageView);
    else if (root())
        root()->addChild(_pageView);
    _pageView->addEventListener(whileAlive([this](platform::ui::PageView* view, platform::ui::PageView::EventType) {
        onPageChanged(view->getCurrentPageIndex() + 1);
    }));
    // The code below reads _contents[0], so an empty list has to stop here with an empty page
    // view.
    if (_acts.empty()) return;

    int target = 1;
    const Json* wanted = JsonField::find(_openData, "activity");
    // The first match wins; an id that is not listed leaves target at 1.
    for (size_t i = 0; wanted && i < _acts.size(); ++i)
        if (JsonField::whole(_acts[i]["activity"]) == JsonField::whole(*wanted)) {
            target = static_cast<int>(i) + 1;
            break;
        }
    // An entrance that names a page type opens on the first listed activity of that type.
    const auto wantedType = JsonField::wholeAt(_openData, "tp");
    // Searched only when no activity was named, so a named but unlisted activity still opens the
    // first page, whatever the type says.
    for (size_t i = 0; !wanted && wantedType && i < _acts.size(); ++i)
        if (JsonField::wholeOr(_acts[i], "tp", -1) == *wantedType) {
            target = static_cast<int>(i) + 1;
            break;
        }
    // The hub starts on page 1 even when the target lies further on. With target 5 of 8, pages 1
    // and 2 are built and page 1 is drawn; then onPageChanged(5) calls its onDisappear(), removes
    // both and builds 4, 5 and 6.
    _curPageIndex = 1;
    buildPage(1);
    buildPage(2);
    if (auto* page = ActivityPageTable::pageOf(_contents[0].get())) page->updateView();
    if (target > 1) {
        _pageView->setCurrentPageIndex(target - 1);
        // Called directly so the change happens whether or not the jump raises a page event. If it
        // did, this call finds the index already current and returns.
        onPageChanged(target);
    }
}

bool ActivityView::buildPage(int index) {
    // False also for a page that is already built, so a neighbour kept from the last change keeps
    // its node and state.
    if (index < 1 || index > static_cast<int>(_contents.size()) || _contents[size_t(index - 1)]) return false;
    auto content = ActivityPageTable::make(_acts[size_t(index - 1)]);
    // The slot stays null after a failed make, so the next page change that has this page in range
    // tries again.
    if (!content) return false;
    _pages[size_t(index - 1)]->addChild(content);
    _contents[size_t(index - 1)] = content;
    return true;
}

void ActivityView::removePage(int index) {
    if (index < 1 || index > static_cast<int>(_contents.size())) return;
    // The slot is emptied before the node leaves its parent, so pageContent() already answers null
    // during the removal, while the local pointer keeps the node alive until the end.
    auto content = std::move(_contents[size_t(index - 1)]);
    _contents[size_t(index - 1)] = nullptr;
    if (content) content->removeFromParent();
}

std::shared_ptr<platform::Node> ActivityView::pageContent(int index) const {
    if (index < 1 || index > static_cast<int>(_contents.size())) return nullptr;
    return _contents[size_t(index - 1)];
}

void ActivityView::onIndexChanged(int index) {
    if (_quietStrip || !_pageView) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    if (index < 1 || index > static_cast<int>(_pages.size())) return;
    _pageView->setCurrentPageIndex(index - 1);
    onPageChanged(index);
}

void ActivityView::onPageChanged(int index) {
    // The same change can be reported twice, by the caller and by the page view's event; only the
    // first gets past this test.
    if (index == _curPageIndex || index < 1 || index > static_cast<int>(_contents.size())) return;
    const int previous = _curPageIndex;
    // Set before the strip and the pages are touched, so a repeated report of this index during
    // the change stops at the test above.
    _curPageIndex = index;
    if (auto* view = strip()) {
        _quietStrip = true;
        view->setIndexSelected(index);
        _quietStrip = false;
        view->setTouchSwallowEnabled(false);
    }
    // The page that stops being current hears it while the hub still holds it, before
    // this change removes it.
    if (auto held = pageContent(previous))
        if (auto* page = ActivityPageTable::pageOf(held.get())) page->onDisappear();
    // Keeps a window of up to three pages. Going from 3 to 4 of 8, page 2 is removed, 3 and 4 stay
    // and 5 is built. Only the current page is drawn; a neighbour waits for its own turn.
    for (int i = 1; i <= static_cast<int>(_contents.size()); ++i) {
        if (i >= index - 1 && i <= index + 1) {
            buildPage(i);
            if (i == index)
                if (auto content = pageContent(i))
                    if (auto* page = ActivityPageTable::pageOf(content.get())) page->updateView();
        } else {
            removePage(i);
        }
    }
}

void ActivityView::showRedPoint(int index) {
    // Without the manager the point keeps its last state, which is hidden for a new icon.
    if (index < 1 || index > static_cast<int>(_icons.size()) || !g_activityManager) return;
    const Json& entry = _acts[size_t(index - 1)];
    auto point = _icons[size_t(index - 1)]->getChildByName(kRedPointName);
    if (point)
        point->setVisible(g_activityManager->isActivityPrizeByActID(JsonField::wholeOr(entry, "tp", 0),
                                                                    JsonField::wholeOr(entry, "activity", 0)));
}

void ActivityView::refreshRedPoint(int64_t activity) {
    // No break after a match, so an activity listed more than once has each of its icons updated.
    for (size_t i = 0; i < _acts.size(); ++i)
        if (JsonField::wholeOr(_acts[i], "activity", 0) == activity) showRedPoint(static_cast<int>(i) + 1);
}

bool ActivityView::isRedPointShown(int index) const {
    if (index < 1 || index > static_cast<int>(_icons.size())) return false;
    auto point = _icons[size_t(index - 1)]->getChildByName(kRedPointName);
    return point && point->isVisible();
}

void ActivityView::onTopup() {
    // Before the daily data arrives there is neither content nor icon, so a top-up then changes
    // nothing.
    if (auto content = pageContent(_curPageIndex))
        if (auto* page = ActivityPageTable::pageOf(content.get())) page->updateView();
    for (int i = 1; i <= static_cast<int>(_icons.size()); ++i) showRedPoint(i);
}
