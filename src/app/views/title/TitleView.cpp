/*
 * Shows the title list as an accordion that is rebuilt from scratch whenever the open tab changes.
 * receive() turns the opening data into a tab and an optional saved scroll position, then calls
 * setData(), which creates headers and cells and stacks them. A header tap reaches Click(), which
 * calls setData() again. wayBackRecord() writes the tab and scroll under the same keys that
 * receive() reads, so the screen can be restored.
 */
#include "app/views/title/TitleView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/BasePanelView.h"
#include "app/scenes/CityScene.h"
#include "app/views/CityViewClass.h"
#include "app/views/title/TitleCell.h"
#include "app/views/title/TitleType.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "managers/TitleManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/ScrollView.h"

using platform::Json;
using platform::JsonField;

namespace {

// Initialised at program start for its side effect: it registers this view with CityViewClass.
const bool registered = CityViewClass::addReceiving<TitleView>();

float listHeight() { return TitleView::kListHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

}  // namespace

TitleView::TitleView() { setName(VIEW); }
TitleView::~TitleView() = default;

std::optional<int> TitleView::tabOfGroup(int64_t group) {
    // Tabs count from 1 and array places from 0, so group 20 at place 3 gives tab 4.
    for (int i = 0; i < 4; ++i)
        if (kGroups[i] == group) return i + 1;
    return std::nullopt;
}

float TitleView::scrollFor(int64_t after) {
    // Positions run from negative values up to 0 at the list's end. With a list height of 700, 10
    // titles after give 700 - 65 - 11 * 115 = -630, while 4 would give +60, past the end, hence
    // the cut-off at 5.
    if (after < 5) return 0;
    return listHeight() - kHeaderHeight - static_cast<float>(after + 1) * kCellStep;
}

void TitleView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    // The titled frame under the list.
    if (auto frame = BasePanelView::create(nullptr, texts::get(kTextTitle))) {
        frame->setReturnListener(whileAliveForLife([this] { onReturn(); }));
        addChild(frame);
    }
    // The list's layout over the frame; the view keeps the screen's size.
    if (!loadLayout(kLayoutOverBackdrop, false)) return;
    root()->setLocalZOrder(1);
    // Stays null when the layout could not be loaded; setData() then stops before building a list.
    _holder = part("listHolder");
}

void TitleView::receive(const Json& data) {
    std::optional<int> tab;
    if (auto id = JsonField::wholeAt(data, "title_id")) {
        // A title without a row opens the first tab at its top.
        const auto place = g_titleManager ? g_titleManager->getPositionById(*id) : std::nullopt;
        // The place is a pair: the title's group first, then the count that scrollFor() takes.
        tab = place ? tabOfGroup(place->first) : std::nullopt;
        if (!tab) tab = 1;
        if (place && place->first == 1) _saved = platform::Vec2{0, scrollFor(place->second)};
    } else if (auto index = JsonField::wholeAt(data, "index"); index && *index >= 1 && *index <= 4) {
        tab = static_cast<int>(*index);
    }
    // An explicit position replaces one worked out from title_id. Both must be stored before
    // setData(), which reads _saved.
    if (JsonField::find(data, "posX"))
        _saved = platform::Vec2{static_cast<float>(JsonField::numberOr(data, "posX", 0)),
                                static_cast<float>(JsonField::numberOr(data, "posY", 0))};
    setData(tab);
}

std::shared_ptr<TitleCell> TitleView::cellOf(int64_t titleId) const {
    for (const auto& cell : _cells)
        if (cell->titleId() == titleId) return cell;
    return nullptr;
}

void TitleView::setData(std::optional<int> tab) {
    _tab = tab;
    // The old list goes with its rows, so cell and header pointers taken before this call no
    // longer belong to the screen.
    if (_list) _list->removeFromParent();
    _cells.clear();
    _headers.clear();
    if (!_holder) return;
    _list = platform::ui::ScrollView::create();
    _list->setName("titleList");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize({kListWidth, listHeight()});
    _holder->addChild(_list);
    const auto groups = g_titleManager ? g_titleManager->getTitleGroup() : std::vector<Json>{};
    // Laid out from the top: each header, then its cells when its tab is open.
    std::vector<std::pair<std::shared_ptr<platform::Node>, float>> rows;  // node, height
    float total = 0;
    for (int i = 1; i <= 4; ++i) {
        // With fewer groups than tabs, the missing ones get an empty object, so four headers are
        // still made.
        const Json group = static_cast<size_t>(i) <= groups.size() ? groups[i - 1] : Json::object();
        auto header = platform::ui::create<TitleType>(i, whileAlive([this](int t) { Click(t); }), group);
        // With no tab open this is skipped and the headers keep the layout's own background.
        if (tab) header->setOpen(*tab == i);
        _headers.push_back(header);
        rows.emplace_back(header, kHeaderHeight);
        total += kHeaderHeight;
        if (tab != i || !g_titleManager) continue;
        for (const Json& row : g_titleManager->getTitleInfoByGroup(kGroups[i - 1])) {
            auto cell = platform::ui::create<TitleCell>(row);
            _cells.push_back(cell);
            rows.emplace_back(cell, kCellStep);
            total += kCellStep;
        }
    }
    // The content is at least as high as the window so that a short list starts at its top. Four
    // closed headers need 4 * 65 = 260, but in a 700 high list the content is 700 and the first
    // header sits at y 635.
    const float height = std::max(total, listHeight());
    _list->setInnerContainerSize({kListWidth, height});
    float top = height;
    for (auto& [node, h] : rows) {
        // y grows upwards and a row is placed by its lower edge, so its height is taken off before
        // it is positioned.
        top -= h;
        node->setPosition({0, top});
        _list->getInnerContainer()->addChild(node);
    }
    // The saved position is clamped because the list may now be shorter than when it was stored.
    // After the first header tap it is ignored for good and each rebuild starts at the top.
    if (_saved && !_tapped)
        _list->setInnerContainerPosition(_list->clampInnerContainerPosition(*_saved));
    else
        _list->jumpToTop();
}

void TitleView::Click(int tab) {
    _tapped = true;
    // Tapping the open tab closes it, leaving none open; tapping another switches to it.
    setData(_tab == tab ? std::nullopt : std::optional<int>(tab));
}

void TitleView::onReturn() {
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "main"}, {"view", "MainView"}});
}

Json TitleView::wayBackRecord() const {
    const platform::Vec2 at = _list ? _list->getInnerContainerPosition() : platform::Vec2{0, 0};
    Json data{{"posX", at.x}, {"posY", at.y}};
    // With no tab open, index is left out, which receive() reads back as every tab closed.
    if (_tab) data["index"] = *_tab;
    return Json{{"folder", FOLDER}, {"view", VIEW}, {"data", data}};
}
