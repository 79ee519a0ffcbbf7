/*
 * Runs the hub's campaign, elite, dungeon and daily tabs and saves the place left in them. A
 * choice of tab, from receive or a tab button, passes the locks in onSelMission and reaches
 * setIndex, which stores the old tab's place, drops its widgets and builds the new tab. The first
 * three share the page view in _pages, with _pageCount beside it for the turn buttons. The daily
 * tab has a strip and pages of its own, both led by _dailyPage through setPage. Page numbers count
 * from 1 here but from 0 in the page views.
 */
#include "app/views/level/LevelMainView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "platform/anim/Armature.h"
#include "app/common/LevelHubCells.h"
#include "app/common/LevelHubPiece.h"
#include "app/views/level/LevelHubPages.h"
#include "app/views/level/MissionCell.h"
#include "app/views/level/missionBtn.h"
#include "app/views/level/ChapterMapItems.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/DailyCopyManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The bool exists for its initialiser, which registers the view during static initialisation, with
// no call from elsewhere.
const bool registered = CityViewClass::addReceiving<LevelMainView>();

int64_t controlLevel(const char* key) {
    // A missing table or key reads as 0, so a tab without a configured level is open to a team of
    // level 0 too.
    return g_clientDB ? g_clientDB->getCtrlWhole(key).value_or(0) : 0;
}

int64_t teamLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

void flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

// A page button bobbing by `by` every half second without end.
void bob(const std::shared_ptr<platform::Node>& node, float by, float seconds) {
    if (!node) return;
    // The two moves are relative and cancel out, so the node comes back to its layout position
    // after each round instead of drifting.
    node->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::MoveBy::create(seconds, platform::Vec2(0, by)), platform::MoveBy::create(seconds, platform::Vec2(0, -by))})));
}

// Puts a picture into a node's background so that it covers the node.
std::shared_ptr<platform::Sprite> coverWith(const std::shared_ptr<platform::Node>& parent, const std::string& image,
                                            platform::Size area, platform::Vec2 anchor, platform::Vec2 at) {
    auto picture = platform::Sprite::create(image);
    picture->setAnchorPoint(anchor);
    picture->setPosition(at);
    const platform::Size size = picture->getContentSize();
    // Width and height are scaled apart, so the picture fills the area exactly and may be
    // stretched: 320 wide in an area of 640 gives a factor of 2 across, whatever the factor down.
    // An empty picture keeps its scale, since its size is the divisor.
    if (size.width > 0 && size.height > 0) picture->setScale(area.width / size.width, area.height / size.height);
    parent->addChild(picture);
    return picture;
}

}  // namespace

LevelMainView::LevelMainView() { setName(VIEW); }
LevelMainView::~LevelMainView() = default;

void LevelMainView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    // The backdrop hangs on the city's own layer, not under this view, so the pointer is kept for
    // setUI to swap its picture later. Under another kind of scene it stays null and setUI leaves
    // it alone.
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (const auto& bg = city->getBgLayer())
            _background = coverWith(bg, kBackground, screen, platform::Vec2(0, 0.5f), platform::Vec2(0, screen.height / 2));

    // The view is the screen's size, its layout centred on it under the opening effect.
    if (!hasLayout()) return;
    // Half the spare height goes below the layout: a 960 high layout on a 1136 high screen starts
    // at 88.
    root()->setPositionY((screen.height - root()->getContentSize().height) / 2);
    root()->setLocalZOrder(1);
    if (auto opening = getAnim("scene", kOpenEffect, {}, true)) {
        opening->setPosition(platform::Vec2(screen.width / 2, screen.height / 2));
        addChild(opening, 2);
    }

    if (auto fight = part<platform::ui::Button>("fightbtn"))
        fight->setTitleText(texts::get(kTextFight));
    auto title = [this](const char* name, int text) {
        if (auto button = part<platform::ui::Button>(name)) button->setTitleText(texts::get(text));
    };
    title("Button_9", kTextHelp);
    title("btnReturn", kTextBack);
    title("Bt_PreviousPage", kTextUp);
    title("Bt_NextPage", kTextDown);
    title("arrow1", kTextLeft);
    title("arrow3", kTextLeft);
    title("arrow2", kTextRight);
    title("arrow4", kTextRight);
    bob(part("Bt_NextPage"), -kBob, kBobSeconds);
    bob(part("Bt_PreviousPage"), kBob, kBobSeconds);
    auto wire = [this](const char* name, std::function<void()> action) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        // The actions hold a bare this, so a listener goes through whileAlive instead of being
        // attached directly. A button the layout lacks was skipped above, which leaves the rest of
        // the screen usable.
        button->addClickEventListener(whileAlive([action = std::move(action)](platform::ui::Widget*) { action(); }));
    };
    wire("Bt_NextPage", [this] { turnPage(1); });
    wire("Bt_PreviousPage", [this] { turnPage(-1); });
    wire("Button_9", [this] { showHelpTip(); });
    wire("fightbtn", [this] { openDailyDifficulties(); });
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "arrow" + std::to_string(i);
        // Arrows 1 and 3 step back, 2 and 4 forward. The page is read at the tap, and setPage
        // refuses one outside the range, so stepping back from page 1 asks for 0 and changes
        // nothing.
        const int delta = i % 2 == 1 ? -1 : 1;
        wire(name.c_str(), [this, delta] { setPage(_dailyPage + delta); });
    }
    wire("btnReturn", [] {
        if (g_sceneManager) g_sceneManager->changeViewBySysID(kAdventureSystem);
    });

    // The daily page the hub opens on: the first map open today and not passed.
    if (g_dailyCopyManager) {
        // This order is fixed here for the life of the view. Daily page p stands for the map at
        // index p - 1 in the strip, the pages and setInfo alike, so sorting it again later would
        // need all of them rebuilt.
        _dailyOrder = g_dailyCopyManager->sortDailyMapId();
        std::vector<LevelHubPages::DailyMap> order;
        for (int64_t id : _dailyOrder) order.push_back({id, isDailyOpen(id), isDailyPassed(id)});
        _dailyPage = LevelHubPages::firstDailyPage(order);
    }

    for (size_t i = 0; i < LevelMainMapTag.size(); ++i) {
        const std::string holder = "btnMap" + std::to_string(i + 1);
        auto place = part(holder.c_str());
        if (!place) continue;
        // The tag's position decides the holder, the first tag going into btnMap1. The button
        // hands its tag back to onSelMission, so a tap passes the same locks as an opening from
        // outside.
        auto button = platform::ui::create<missionBtn>(std::string(LevelMainMapTag[i]),
                                         whileAlive([this](const std::string& tab) { onSelMission(tab); }));
        place->addChild(button);
        _buttons.push_back(button);
    }
    for (const char* hidden : {"DungeonleftTimebg", "dailyPanel"})
        show(hidden, false);
    updateRedPoint();
}

// Page and animation are stored before the tab is chosen, because choosing the daily tab builds it
// at once from both. A missing flag leaves the current animation setting alone, which is why the
// key is looked up again instead of taking the default. The page may still be too high here;
// updateDailyListView brings it into range.
void LevelMainView::receive(const Json& data) {
    const LevelHubPages::Opening opening = LevelHubPages::readOpening(data);
    if (opening.page) _dailyPage = *opening.page;
    if (JsonField::find(data, "flag")) _dailyAnimate = opening.animate;
    onSelMission(opening.tab);
}

// A locked tab shows its message and returns before setIndex, so the tab in view stays as it was.
// The campaign has no lock, and an unknown tag is dropped silently.
void LevelMainView::onSelMission(const std::string& tab) {
    if (tab == LevelMainMapName::Elite) {
        const int64_t need = controlLevel("map_elite_level");
        if (teamLevel() < need) return flyMsg(texts::get(kTextEliteLocked, need));
    } else if (tab == LevelMainMapName::Daily) {
        const int64_t need = controlLevel("daily_map_level");
        if (teamLevel() < need) return flyMsg(std::to_string(need) + texts::get(kTextDailyLocked));
    } else if (tab == LevelMainMapName::Dungeon) {
        // An unknown system state counts as closed. The level in the message is for display; the
        // decision is the system's, not a comparison with the team level.
        if (!g_systemModelManager || !g_systemModelManager->isSystemOpen(kDungeonSystem).value_or(false))
            return flyMsg(std::to_string(controlLevel("biography_level")) + texts::get(kTextDungeonLocked));
    } else if (tab != LevelMainMapName::Level) {
        return;
    }
    setIndex(tab);
    // The event goes out even when setIndex found the tab already selected, so the listeners hear
    // of the choice again.
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", missionBtn::kUpdateEvent}, {"selTag", tab}});
}

void LevelMainView::setIndex(const std::string& tab) {
    if (_tab == tab) return;
    // Saving comes before _tab changes, since saveViewInfo takes the tab's name from _tab and the
    // page from _pages. Done later, the old tab's page would be stored under the new tab's name.
    if (_pages && g_levelManager) g_levelManager->saveDataBeforeExitMainView(saveViewInfo());
    if (_strip) {
        // Leaving the daily tab within the hub turns the entrance back on, so coming back to it
        // plays the animation and starts the strip at 0. The offset stored next is used when the
        // animation is off.
        _dailyAnimate = true;
        if (g_dailyCopyManager) g_dailyCopyManager->saveDataBeforeExitMainView(_strip->getInnerContainerPosition().x);
        _strip->removeFromParent();
        _strip.reset();
    }
    // Set before the requests below, whose replies compare it with their own tab.
    _tab = tab;
    if (_pages) {
        _pages->removeFromParent();
        _pages.reset();
        _cells.clear();
        _pageCount = 0;
    }
    // A tab whose data has not been loaded asks the server first and stays without pages until the
    // reply. The reply's content is not used here: updateListView reads the manager afresh. If the
    // player has moved to another tab meanwhile, the check in the callback keeps the late reply
    // from drawing over it.
    if (tab == LevelMainMapName::Level && g_levelManager && g_levelManager->getLevelData().is_null()) {
        if (g_svrManager)
            g_svrManager->s_httpRequest("GetMapData", whileAlive([this](const Json&, const std::string&) {
                if (_tab == LevelMainMapName::Level) updateListView();
            }));
    } else if (tab == LevelMainMapName::Elite && g_eliteManager && g_eliteManager->getEliteData().is_null()) {
        if (g_svrManager)
            g_svrManager->s_httpRequest("GetMapData", whileAlive([this](const Json&, const std::string&) {
                if (_tab == LevelMainMapName::Elite) updateListView();
            }), Json{{"mapType", 2}});
    } else if (tab == LevelMainMapName::Dungeon && g_dungeonManager &&
               !(g_dungeonManager->getFirstGetData().is_boolean() && g_dungeonManager->getFirstGetData().get<bool>())) {
        if (g_svrManager)
            g_svrManager->s_httpRequest("QueryBioData", whileAlive([this](const Json&, const std::string&) {
                if (_tab == LevelMainMapName::Dungeon) updateListView();
            }));
    } else if (tab == LevelMainMapName::Daily) {
        updateDailyListView();
    } else {
        updateListView();
    }
    // Runs after the build, so the new page view gets its visibility too, and the red points are
    // worked out against the new tab.
    setUI();
    updateRedPoint();
}

void LevelMainView::setUI() {
    const bool daily = _tab == LevelMainMapName::Daily;
    show("DungeonleftTimebg", _tab == LevelMainMapName::Dungeon);
    show("dailyPanel", daily);
    if (_pages) _pages->setVisible(!daily);
    // The daily tab is built without onPageChanged, so the turn buttons of the former tab have to
    // be hidden here. On the way back, onPageChanged shows them again once the pages exist.
    if (daily)
        for (const char* name : {"Bt_NextPage", "Bt_PreviousPage"})
            show(name, false);
    if (_background)
        if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(_background)) {
            const platform::Size screen = getContentSize();
            sprite->setTexture(daily ? kDailyBackground : kBackground);
            // The two pictures may differ in size, so the scale is taken again after the swap; the
            // old factors belong to the former picture.
            const platform::Size size = sprite->getContentSize();
            if (size.width > 0 && size.height > 0) sprite->setScale(screen.width / size.width, screen.height / size.height);
        }
}

void LevelMainView::updateRedPoint() {
    for (const auto& button : _buttons) {
        bool wanted = false;
        const std::string& tab = button->tab();
        if (tab == LevelMainMapName::Level) wanted = g_levelManager && g_levelManager->haveStarPrize();
        else if (tab == LevelMainMapName::Elite) wanted = g_eliteManager && g_eliteManager->haveStarPrize();
        else if (tab == LevelMainMapName::Dungeon) wanted = g_dungeonManager && g_dungeonManager->isRedPoint();
        else if (tab == LevelMainMapName::Daily) wanted = g_dailyCopyManager && g_dailyCopyManager->isRedPoint();
        // The selected tab shows no point, since its prizes are already in view. During init no
        // tab is chosen yet, so the point depends on the managers alone.
        wanted = wanted && _tab != tab;
        auto point = button->getChildByName("redPoint");
        // The point is made the first time it is wanted and afterwards found by name and shown or
        // hidden, so repeated updates do not stack sprites on the button.
        if (!point && wanted) {
            const platform::Size size = button->getContentSize();
            auto made = platform::Sprite::create("ui/public/public_551.png");
            made->setName("redPoint");
            made->setPosition(platform::Vec2(size.width - 14, size.height - 12));
            button->addChild(made, 2);
            point = made;
        }
        if (point) point->setVisible(wanted);
    }
}

// Counts from 1, with 0 for no page view, which pageButtons reads as having no previous page.
int64_t LevelMainView::currentPage() const { return _pages ? _pages->getCurrentPageIndex() + 1 : 0; }

Json LevelMainView::saveViewInfo() const {
    // Without pages the result is null, which onExit takes as nothing worth saving. Otherwise
    // "offset" holds the page number, not a distance in pixels, and updateListView reads it back
    // as such.
    if (!_pages || !_tab) return Json();
    return Json{{"selViewIndex", *_tab}, {"firstVisibleItemIdx", nullptr}, {"offset", currentPage()}};
}

// Rebuilds the pages from nothing, since it runs both on a change of tab and when a reply brings
// the data. The cell lists are emptied along with the page view because their sizes serve below as
// the number of entries.
void LevelMainView::updateListView() {
    if (_pages) {
        _pages->removeFromParent();
        _pages.reset();
    }
    _cells.clear();
    _dungeonCells.clear();
    _pageCount = 0;
    if (!_tab || !hasLayout()) return;
    _pages = platform::ui::PageView::create();
    _pages->setName("listView");
    _pages->setContentSize({kPageWidth, kPageHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)});
    _pages->setPosition(platform::Vec2(0, kPageBottom));
    // A drag has to cover three tenths of the page's width before it turns the page.
    _pages->setCustomScrollThreshold(kPageWidth * 0.3f);
    root()->addChild(_pages, -1);

    if (*_tab == LevelMainMapName::Level && g_levelManager)
        addChapterPages(static_cast<int64_t>(g_levelManager->getChapterList(false).size()), kChaptersPerPage);
    else if (*_tab == LevelMainMapName::Elite && g_eliteManager)
        addEliteChapterPages();
    else if (*_tab == LevelMainMapName::Dungeon && g_dungeonManager)
        addDungeonPages();
    else
        platform::Log::info("level hub: the {} tab has no pages here", *_tab);

    _pages->addEventListener(whileAlive([this](platform::ui::PageView*, platform::ui::PageView::EventType) {
        onPageChanged();
    }));
    const bool dungeon = *_tab == LevelMainMapName::Dungeon;
    const int64_t entries = static_cast<int64_t>(dungeon ? _dungeonCells.size() : _cells.size());
    int64_t first = LevelHubPages::firstPage(entries, dungeon ? kDungeonsPerPage : kChaptersPerPage);
    // A saved page wins over the computed one if it still exists: with 2 pages, a saved 3 is
    // ignored and firstPage decides. Level, elite and dungeon all keep their place in the level
    // manager, told apart by the tab's name.
    if (g_levelManager) {
        const Json& record = g_levelManager->getDataBeforeExitMainView(Json(*_tab));
        if (auto offset = JsonField::find(record, "offset"))
            if (auto page = JsonField::whole(*offset); page && *page >= 1 && *page <= _pageCount) first = *page;
    }
    if (_pageCount > 0) _pages->setCurrentPageIndex(static_cast<int>(first - 1));
    // Called directly so that the turn buttons fit the first page without waiting for a page
    // event.
    onPageChanged();
    if (g_guideManager) g_guideManager->register_(kGuideList, _pages);
}

// The elite tab: a cell per elite chapter, on the campaign's pages.
void LevelMainView::addEliteChapterPages() {
    const auto& chapters = g_eliteManager->getChapterList(false);
    addChapterPages(static_cast<int64_t>(chapters.size()), kChaptersPerPage, chapters, MissionCell::Mode::Elite);
}

// The dungeon tab: the dungeon model's map list, eight entries a page, each made by the
// dungeon screens' maker; the dotted road joins each map to the next entry and, where an
// epic hangs after a map, also to the entry after the epic. Above the pages stand the
// attempts left today.
void LevelMainView::addDungeonPages() {
    if (auto label = part<platform::ui::Text>("DungeonleftTimelbl"))
        label->setString(texts::get(kTextDungeonLeft, g_dungeonManager->getLeftTimes()));
    const std::vector<Json> entries = g_dungeonManager->getMapList();
    // Takes the entry's number counted from 1. An entry without the field counts as type 1, an
    // ordinary map.
    auto epic = [&entries](int64_t at) {
        return JsonField::wholeOr(entries[static_cast<size_t>(at - 1)], "biographyType", 1) == 2;
    };
    addPlacedPages(
        static_cast<int64_t>(entries.size()), kDungeonsPerPage, 12000, "dungeon page",
        [this, &entries](int64_t at) -> platform::NodePtr {
            auto cell = LevelHubCells::make(LevelHubCells::kDungeonCell, entries[static_cast<size_t>(at - 1)]);
            // A null cell makes addPlacedPages end the page there, so the list holds just the
            // cells that were made.
            if (cell) _dungeonCells.push_back(cell);
            return cell;
        },
        [&epic](const std::shared_ptr<platform::ui::Layout>& page, const std::vector<platform::Vec2>& placed,
                int64_t firstAt) {
            // For map 1, epic 2 and map 3, the first round draws 1 to 2 and, since 2 is an epic, 1
            // to 3 as well; the round for 2 draws nothing. The road thus passes the epic by,
            // leaving it a side branch. The second bound keeps the longer road from reaching past
            // the cells on this page, so no road crosses to the next one.
            for (size_t i = 0; i + 1 < placed.size(); ++i) {
                const int64_t at = firstAt + static_cast<int64_t>(i);
                if (epic(at)) continue;
                g_uiHelper->createPointToNode(placed[i], placed[i + 1], kDotStep, kDotMargin, page, 1);
                if (epic(at + 1) && i + 2 < placed.size())
                    g_uiHelper->createPointToNode(placed[i], placed[i + 2], kDotStep, kDotMargin, page, 1);
            }
        });
}

std::shared_ptr<platform::ui::Layout> LevelMainView::newPage(int64_t k) const {
    const platform::Size pageSize = _pages->getContentSize();
    auto page = platform::ui::Layout::create();
    page->setContentSize(pageSize);
    const int64_t m = LevelHubPages::backgroundIndex(*_tab, k);
    // Backgrounds count from 1 and the array from 0; the clamp keeps the index inside its seven
    // pictures. The caller must have set both _tab and _pages, as updateListView does.
    coverWith(page, kPageBackgrounds[std::clamp<int64_t>(m, 1, 7) - 1], pageSize, platform::Vec2(0.5f, 0.5f),
              platform::Vec2(pageSize.width / 2, pageSize.height / 2));
    return page;
}

void LevelMainView::addPlacedPages(int64_t entries, int64_t perPage, int64_t pointRow, const char* pageName,
                                   const std::function<platform::NodePtr(int64_t at)>& cellAt,
                                   const PathDrawer& drawPath) {
    // Shared by chapters and dungeons, which differ in the cell maker, the road drawer and the
    // first row of map points: page k reads row pointRow + k, so campaign page 2 reads 10002 and
    // dungeon page 2 reads 12002. Both callbacks run before this returns, which is what lets
    // callers capture their lists by reference.
    _pageCount = LevelHubPages::pageCount(entries, perPage);
    for (int64_t k = 1; k <= _pageCount; ++k) {
        auto page = newPage(k);
        const std::vector<ChapterMapItems::Point> points = ChapterMapItems::pointsOf(
            g_clientDB ? g_clientDB->getBaseVoById("mapItemPoint", pointRow + k).value_or(Json()) : Json());
        std::vector<platform::Vec2> placed;
        const int64_t firstAt = (k - 1) * perPage + 1;
        for (int64_t i = 1; i <= perPage; ++i) {
            const int64_t at = firstAt + i - 1;
            // With 10 entries at 8 a page, page 2 starts at entry 9 and stops when it comes to 11.
            if (at > entries) break;
            if (static_cast<size_t>(i) > points.size()) {
                platform::Log::info("level hub: {} {} has no point for its entry {}", pageName, k, i);
                break;
            }
            auto cell = cellAt(at);
            // Stopping, rather than skipping the entry, keeps the placed points in step with the
            // entries: point i belongs to entry firstAt + i, and the dungeon road relies on that
            // to tell epics from maps.
            if (!cell) break;
            const platform::Vec2 point(static_cast<float>(points[i - 1].x), static_cast<float>(points[i - 1].y));
            cell->setScale(kCellScale);
            cell->setPosition(point);
            page->addChild(cell, 2);
            placed.push_back(point);
        }
        // The drawers use the helper unchecked, so this test stands for them. The page is added
        // even if it stayed empty, which keeps the page view in line with _pageCount.
        if (g_uiHelper) drawPath(page, placed, firstAt);
        _pages->addPage(page);
    }
}

void LevelMainView::addChapterPages(int64_t entries, int64_t perPage) {
    // The caller has already checked the level manager; it is used here without a test.
    addChapterPages(entries, perPage, g_levelManager->getChapterList(false), MissionCell::Mode::Campaign);
}

void LevelMainView::addChapterPages(int64_t entries, int64_t perPage, const std::vector<BarrierProgress::Chapter>& chapters,
                                    MissionCell::Mode mode) {
    addPlacedPages(
        entries, perPage, 10000, "page",
        [this, &chapters, mode](int64_t at) -> platform::NodePtr {
            auto cell = platform::ui::create<MissionCell>(chapters[static_cast<size_t>(at - 1)], mode);
            _cells.push_back(cell);
            return cell;
        },
        [](const std::shared_ptr<platform::ui::Layout>& page, const std::vector<platform::Vec2>& placed, int64_t) {
            // Written as i + 1 < size so that an empty page does not wrap size - 1 round to a huge
            // number.
            for (size_t i = 0; i + 1 < placed.size(); ++i)
                g_uiHelper->createPointToNode(placed[i], placed[i + 1], kDotStep, kDotMargin, page, 1);
        });
}

// Besides choosing which turn buttons show, this gives touch back to the buttons and the pages
// after turnPage took it away. An early return added above those lines would leave the hub unable
// to turn pages.
void LevelMainView::onPageChanged() {
    const LevelHubPages::Buttons shown = LevelHubPages::pageButtons(currentPage(), _pageCount);
    const bool daily = _tab == LevelMainMapName::Daily;
    if (auto button = part<platform::ui::Widget>("Bt_PreviousPage")) {
        button->setVisible(!daily && shown.previous);
        button->setTouchEnabled(true);
    }
    if (auto button = part<platform::ui::Widget>("Bt_NextPage")) {
        button->setVisible(!daily && shown.next);
        button->setTouchEnabled(true);
    }
    if (_pages) _pages->setTouchEnabled(true);
}

void LevelMainView::turnPage(int delta) {
    // A tap during a turn is dropped, because the current page is not settled until the turn ends.
    // Touch is taken away only after the target has passed the range check; otherwise a refused
    // turn would leave the buttons dead, with no page event to wake them.
    if (!_pages || _pages->isTurning()) return;
    const int64_t target = currentPage() + delta;
    if (target < 1 || target > _pageCount) return;
    // The turn blocks the buttons and the pages until it has arrived.
    for (const char* name : {"Bt_NextPage", "Bt_PreviousPage"})
        if (auto button = part<platform::ui::Widget>(name)) button->setTouchEnabled(false);
    _pages->setTouchEnabled(false);
    _pages->scrollToPage(static_cast<int>(target - 1));
}

void LevelMainView::showHelpTip() {
    if (g_tipManager)
        g_tipManager->showHelpNew(texts::get(kTextHelpTitle), Json(texts::get(kTextHelpBody) + texts::get(kTextHelpMore)));
}

void LevelMainView::onEnter() {
    Node::onEnter();
    if (g_guideManager) g_guideManager->register_(kGuideView, root());
}

// Records how to come back here, in one of three forms. The daily tab stores its page, with the
// strip's offset kept by its manager. A tab with pages stores its name and page, also given to the
// level manager, where updateListView looks for the page. A tab still waiting for its data has no
// pages and stores just its name.
void LevelMainView::onExit() {
    Json data;
    if (_tab == LevelMainMapName::Daily) {
        data = LevelHubPages::dailyRecord(_dailyPage);
        if (_strip && g_dailyCopyManager) g_dailyCopyManager->saveDataBeforeExitMainView(_strip->getInnerContainerPosition().x);
    } else {
        data = saveViewInfo();
        if (!data.is_null() && g_levelManager) g_levelManager->saveDataBeforeExitMainView(data);
        if (data.is_null() && _tab) data = Json{{"selViewIndex", *_tab}};
    }
    if (g_sceneManager) {
        Json record{{"folder", FOLDER}, {"view", VIEW}};
        if (!data.is_null()) record["data"] = data;
        g_sceneManager->recordLastLayerInfo(record);
    }
    if (g_guideManager) {
        g_guideManager->unregister(kGuideView);
        g_guideManager->unregister(kGuideList);
    }
    Screen::onExit();
}

// Without the manager a map counts as closed and not passed, which leaves the fight button
// disabled.
bool LevelMainView::isDailyOpen(int64_t mapID) { return g_dailyCopyManager && g_dailyCopyManager->isOpenToday(mapID); }

bool LevelMainView::isDailyPassed(int64_t mapID) { return g_dailyCopyManager && g_dailyCopyManager->isPassToday(mapID); }

void LevelMainView::updateDailyListView() {
    auto panel = part("dailyPanel");
    if (!panel) return;
    if (_strip) _strip->removeFromParent();
    _strip = platform::ui::ListView::create();
    _strip->setName("dailyStrip");
    _strip->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    _strip->setContentSize({kStripWidth, kStripButtonHeight});
    _strip->setPosition(platform::Vec2((kPageWidth - kStripWidth) / 2, 480));
    panel->addChild(_strip);
    for (size_t i = 0; i < _dailyOrder.size(); ++i) {
        auto item = platform::ui::Layout::create();
        item->setContentSize({kStripButtonWidth, kStripButtonHeight});
        if (auto button = makeDailyButton(static_cast<int64_t>(i + 1))) item->addChild(button);
        _strip->pushBackCustomItem(item);
    }
    // The items need their positions before the strip is moved and before setPage, whose choose
    // effect is placed by an item's position.
    _strip->doLayout();
    if (_dailyAnimate) {
        _strip->setInnerContainerPosition(platform::Vec2(0, 0));
    } else if (g_dailyCopyManager) {
        if (auto x = g_dailyCopyManager->getDataBeforeExitMainView())
            _strip->setInnerContainerPosition(platform::Vec2(static_cast<float>(*x), 0));
    }
    // The upper bound is held at 1 or more because std::clamp needs its bounds in order, which an
    // empty list would break with 0. A page 9 asked for with 7 maps becomes 7.
    _dailyPage = std::clamp<int64_t>(_dailyPage, 1, std::max<int64_t>(1, static_cast<int64_t>(_dailyOrder.size())));
    addDailyPages(panel);
    // Set before setPage, which would otherwise start the page's bubble while the pages are still
    // to fly in. The flight itself starts last, once the page and the strip are in place.
    _dailyFlying = _dailyAnimate;
    setPage(_dailyPage);
    if (_dailyAnimate) playDailyEntrance(panel);
}

void LevelMainView::playDailyEntrance(const std::shared_ptr<platform::Node>& panel) {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    if (_strip) {
        const platform::Vec2 place = _strip->getPosition();
        _strip->setPositionX(screen.width);
        _strip->runAction(platform::MoveTo::create(kStripSlideSeconds, place));
    }
    if (!_dailyPages) return;
    const platform::Vec2 place = _dailyPages->getPosition();
    _dailyPages->setPosition(platform::Vec2(-screen.width, -screen.height + 900));
    std::weak_ptr<platform::Node> weakPanel = panel;
    // The pages fly past their place by the overshoot and then settle back to it, the final
    // position having been read before they were moved away. The last step reads _dailyPage on
    // landing, so a page chosen during the flight is the one that gets the effect.
    _dailyPages->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kPagesFlySeconds, platform::Vec2(place.x, place.y + kPagesOvershoot)),
         platform::MoveTo::create(kPagesSettleSeconds, place), platform::CallFunc::create(whileAlive([this] {
             const auto& pages = _dailyPages->getPages();
             LevelHubPiece* shown = nullptr;
             if (_dailyPage >= 1 && _dailyPage <= static_cast<int64_t>(pages.size()))
                 for (const auto& child : pages[static_cast<size_t>(_dailyPage - 1)]->getChildren())
                     if (auto* piece = dynamic_cast<LevelHubPiece*>(child.get())) shown = piece;
             // Ends the entrance: the flag is cleared first, because showDailyPage stops short of
             // the bubble while it is set. It is handed to the effect as its callback, or called
             // at once if there is no piece, panel or effect, so the bubble is not held back for
             // good.
             auto grow = whileAlive([this] {
                 _dailyFlying = false;
                 showDailyPage();
             });
             auto holder = shown ? shown->getPanelNode() : nullptr;
             auto effect = holder ? getAnim("scene", kDailyEntryEffect, "Animation1", true, grow) : nullptr;
             if (!effect) return grow();
             const platform::Size size = holder->getContentSize();
             effect->setPosition(platform::Vec2(size.width / 2, size.height / 2));
             holder->addChild(effect, 10);
         }))}));
}

// The way by which arrows, strip taps and drags change the daily page. The range is checked
// against the map list, and _dailyPage is stored before the calls below, since they read it
// instead of taking the page as an argument, rolllist excepted.
void LevelMainView::setPage(int64_t page) {
    const int64_t n = static_cast<int64_t>(_dailyOrder.size());
    if (n == 0 || page < 1 || page > n) return;
    _dailyPage = page;
    showDailyPage();
    setInfo();
    rolllist(page);
    setLRBtnStatus();
    playChooseEffect();
}

void LevelMainView::playChooseEffect() {
    if (!_strip) return;
    // The effect is found by name and removed first, so one button at a time wears it. It sits in
    // the strip's inner container, scrolls with the buttons and lies beneath them.
    if (auto old = _strip->getInnerContainer()->getChildByName("chooseEffect")) old->removeFromParent();
    auto item = _strip->getItem(static_cast<int>(_dailyPage - 1));
    if (!item) return;
    if (auto effect = getAnim("scene", kChooseEffect)) {
        effect->setName("chooseEffect");
        effect->setPosition(item->getPosition() + platform::Vec2(kStripButtonWidth / 2, kStripButtonHeight / 2));
        _strip->getInnerContainer()->addChild(effect, -1);
    }
}

void LevelMainView::setInfo() {
    if (_dailyOrder.empty()) return;
    const int64_t id = _dailyOrder[static_cast<size_t>(_dailyPage - 1)];
    // A map can be fought while it is open today and not yet passed. A passed map keeps its line
    // of text, in orange and with the map's name, while a closed one hides it. A missing config
    // row gives cost 0, which also hides the cost display.
    const bool open = isDailyOpen(id);
    const bool passed = isDailyPassed(id);
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("dailyMap", id) : std::nullopt;
    const int64_t cost = row ? JsonField::wholeOr(*row, "hpExpend", 0) : 0;
    setText("costlbl", std::to_string(cost));
    for (const char* name : {"lbl", "costicon", "costlbl"})
        show(name, cost > 0);
    if (auto fight = part<platform::ui::Button>("fightbtn")) {
        fight->setEnabled(open && !passed);
        fight->setBright(open && !passed);
    }
    if (auto text = part<platform::ui::Text>("Text_17")) {
        text->setVisible(open);
        text->setTextColor(passed ? platform::Color4B(255, 165, 0, 255) : platform::Color4B(255, 255, 255, 255));
        text->setString(passed ? texts::get(kTextDailyPassed, row ? JsonField::textOr(*row, "name", "") : std::string())
                               : texts::get(kTextDailyOpen));
    }
}

void LevelMainView::rolllist(int64_t page) {
    if (!_strip) return;
    const float x = _strip->getInnerContainerPosition().x;
    // From x = 0, buttons 1 to 3 are in view, so page 5 moves the strip to -360 and page 2 leaves
    // it still.
    if (auto target = LevelHubPages::stripTarget(x, page))
        _strip->getInnerContainer()->runAction(
            platform::MoveTo::create(kStripSeconds, platform::Vec2(static_cast<float>(*target), 0)));
}

void LevelMainView::setLRBtnStatus() {
    const int64_t n = static_cast<int64_t>(_dailyOrder.size());
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "arrow" + std::to_string(i);
        auto arrow = part<platform::ui::Widget>(name.c_str());
        if (!arrow) continue;
        // Follows the directions wired in init, odd back and even forward. With a single map both
        // tests fail and all four arrows are grey.
        const bool takes = i % 2 == 1 ? _dailyPage > 1 : _dailyPage < n;
        arrow->setTouchEnabled(takes);
        arrow->setProgram(takes ? platform::Program::Normal : platform::Program::Grey, true);
    }
}

// A daily strip button, made by the daily copies' maker; its tap turns to its page.
std::shared_ptr<platform::Node> LevelMainView::makeDailyButton(int64_t page) {
    auto button = LevelHubCells::make(LevelHubCells::kDailyButton, Json(page));
    if (auto* piece = dynamic_cast<LevelHubPiece*>(button.get()))
        piece->setClickHandler(whileAlive([this](int64_t tapped) {
            // A tap on the page already shown is ignored, so its effect and bubble do not start
            // over.
            if (tapped != _dailyPage) setPage(tapped);
        }));
    return button;
}

// The daily pages, one per daily map in page order, made by the daily copies' maker; a
// page turned by a drag becomes the page shown.
void LevelMainView::addDailyPages(const std::shared_ptr<platform::Node>& panel) {
    if (_dailyPages) _dailyPages->removeFromParent();
    _dailyPages = platform::ui::PageView::create();
    _dailyPages->setName("dailyPages");
    _dailyPages->setContentSize({kDailyPageWidth, kDailyPageHeight});
    _dailyPages->setPosition(platform::Vec2((kPageWidth - kDailyPageWidth) / 2, kDailyPageBottom));
    _dailyPages->setCustomScrollThreshold(kDailyPageWidth * 0.3f);
    panel->addChild(_dailyPages);
    for (size_t i = 0; i < _dailyOrder.size(); ++i) {
        auto page = platform::ui::Layout::create();
        page->setContentSize({kDailyPageWidth, kDailyPageHeight});
        if (auto cell = LevelHubCells::make(LevelHubCells::kDailyPage, Json(static_cast<int64_t>(i + 1))))
            page->addChild(cell);
        // The page is added even if no cell could be made for it, so the index in the page view
        // still matches the map order.
        _dailyPages->addPage(page);
    }
    _dailyPages->addEventListener(whileAlive([this](platform::ui::PageView*, platform::ui::PageView::EventType) {
        if (!_dailyPages) return;
        const int64_t shown = _dailyPages->getCurrentPageIndex() + 1;
        // setPage moves this page view itself, and that can come back as an event. By then
        // _dailyPage already holds the new page, so the comparison ends the loop; a drag differs
        // and goes through.
        if (shown != _dailyPage) setPage(shown);
    }));
}

// The page view follows the page shown, whose bubble then grows in.
void LevelMainView::showDailyPage() {
    if (!_dailyPages || _dailyPage < 1 || _dailyPage > static_cast<int64_t>(_dailyPages->getPages().size())) return;
    // The index is set only if it differs, so a page reached by dragging is not set again. During
    // the entrance the method ends after this step, and the landing calls it once more for the
    // bubble.
    if (_dailyPages->getCurrentPageIndex() + 1 != _dailyPage) _dailyPages->setCurrentPageIndex(static_cast<int>(_dailyPage - 1));
    if (_dailyFlying) return;
    const auto& page = _dailyPages->getPages()[static_cast<size_t>(_dailyPage - 1)];
    for (const auto& child : page->getChildren())
        if (auto* piece = dynamic_cast<LevelHubPiece*>(child.get())) piece->setMoveMent();
}

// The fight button: the difficulties of the page shown.
void LevelMainView::openDailyDifficulties() {
    // A refusal from the scene manager drops the tap; without a scene manager the dialog opens
    // directly. The dialog is given the page number, not the map's id.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_tipManager) g_tipManager->showTipLayerWithParams("DailyEasyLayer", Json::array({_dailyPage}));
}
