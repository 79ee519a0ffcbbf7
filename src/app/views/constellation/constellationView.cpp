/*
 * Runs the star chart screen: a list of pages beside a page view, and a panel for lighting the
 * next star. init reads the chart's size from the table and fills the list; onEnter then starts a
 * chain of slides that builds the page view midway and ends in onOpened. Every page change goes
 * through pageListener, which takes the current page from the page view and redraws what depends
 * on it. Lighting runs from handlerlightClick to a server request, whose reply calls func to
 * redraw from g_selfModel. A star ID is its page times ten plus its place, 1 to 5.
 */
#include "app/views/constellation/constellationView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_FloatWord.h"
#include "app/scenes/CityScene.h"
#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "app/utility/SpriteEffects.h"
#include "app/views/CityViewClass.h"
#include "app/views/constellation/StarNode.h"
#include "app/views/constellation/constellationCell.h"
#include "app/views/constellation/constellationPageCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "engine/TextFormat.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Initialised at program start for its side effect: the call registers the view, and the value
// itself is not read here.
const bool registered = CityViewClass::addReceiving<constellationView>();

// Marks the current page's effect among a list cell's children, so updatePageList can find and
// remove it.
constexpr int kMarkerTag = 3802;
constexpr platform::Color3B kCurrentName{255, 162, 0}, kLaterName{133, 130, 188}, kOtherName{255, 255, 255};
constexpr platform::Color3B kLitStatus{255, 255, 0}, kLaterStatus{172, 172, 172};
constexpr platform::Color3B kEnough{0, 255, 0}, kLacking{240, 221, 205};
// The offset that puts a page's cell at the right edge of the list: 4 cells and the part
// of a fifth that the list's 530 px show.
constexpr double kRightEdgeCells = 4.732142857142857;

std::optional<Json> starRow(int64_t id) {
    return g_clientDB ? g_clientDB->getBaseVoById("starlist", id) : std::nullopt;
}

// How many of the item a star costs the player holds. An item without data counts as none, so the
// cost then reads "0/" and the need.
int64_t owned(const Json& row) {
    auto data = g_clientDB ? g_clientDB->getDataByID(JsonField::wholeOr(row, "needObj", 0)) : nullptr;
    return data ? data->getCount() : 0;
}

}  // namespace

// The choice list starts as an empty array, so selectReward refuses every index until
// handlerlightClick has filled it.
constellationView::constellationView() : _chooseList(std::make_unique<Json>(Json::array())) { setName(VIEW); }
constellationView::~constellationView() = default;

// ---- rules ------------------------------------------------------------------------------

int64_t constellationView::startPage(int64_t star, int64_t lastStar) {
    // A finished chart opens at page 1. Otherwise the page with the next star opens: 13 gives page
    // 1, while 15 has finished its page and gives 2.
    if (star >= lastStar) return 1;
    return star % 10 == 5 ? star / 10 + 1 : std::max<int64_t>(1, star / 10);
}

constellationView::PageStatus constellationView::pageStatus(int64_t page, int64_t star) {
    // With star 23, page 1 is all lit, page 2 offers 24 and page 3 is still to come. With star 25,
    // page 2 is all lit and page 3 offers 31. The start value 10 makes page 1 offer 11.
    const int64_t P = star / 10, k = star % 10;
    if (page < P || (page == P && k == 5)) return {true, std::nullopt};
    if (page == P) return {false, P * 10 + 1 + k};
    if (page == P + 1 && k == 5) return {false, (P + 1) * 10 + 1};
    return {false, std::nullopt};
}

std::optional<float> constellationView::listOffsetFor(int64_t page, float x) {
    // The inner container moves left as the list scrolls, so x is zero or negative: at minus two
    // cells the first page shown is 3.
    const int64_t firstShown = 1 - static_cast<int64_t>(std::lround(x / kCellWidth));
    // From that position page 2 is brought to the left edge, at minus one cell. Pages 3 to 6 stay
    // put, although the last may be partly cut off. Page 7 is brought to the right edge, at about
    // minus 2.27 cells.
    if (page < firstShown) return static_cast<float>(-kCellWidth * (page - 1));
    if (page >= firstShown + 4) return static_cast<float>(-kCellWidth * (page - kRightEdgeCells));
    return std::nullopt;
}

std::string constellationView::amountText(const Json& row) {
    const double value = JsonField::numberOr(row, "effectValue", 0);
    // Effect types above 50 are percentages stored in hundredths, so 250 is written as 2.5 with a
    // percent sign; for type 50 and below it stays 250.
    if (JsonField::wholeOr(row, "effectType", 0) > 50) return TextFormat::numberText(value / 100) + "%";
    return TextFormat::numberText(value);
}

std::string constellationView::effectLabel(const Json& row) {
    const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(JsonField::wholeOr(row, "effectType", 0)).value_or("") : "";
    return texts::get(kTextAll) + name;
}

Json constellationView::calCurAttr() {
    // Stars with the same effect type are added together, so 100 and 150 of one type become a
    // single entry of 250. The map also puts the entries in order of type. Percentages keep their
    // stored scale here and are only flagged.
    std::map<int64_t, double> sums;
    if (g_selfModel)
        for (int64_t id : g_selfModel->getLitAttributeStars())
            if (auto row = starRow(id)) sums[JsonField::wholeOr(*row, "effectType", 0)] += JsonField::numberOr(*row, "effectValue", 0);
    Json entries = Json::array();
    for (const auto& [type, value] : sums)
        entries.push_back({{"effectType", type}, {"effectValue", value}, {"isPercent", type > 50}});
    return entries;
}

// ---- building ---------------------------------------------------------------------------

std::shared_ptr<constellationPageCell> constellationView::pageOf(int64_t page) const {
    // Pages are built on demand, so nullptr is a normal answer for one not visited yet, and
    // callers must test for it.
    auto it = _pages.find(page);
    return it == _pages.end() ? nullptr : it->second;
}

void constellationView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    // The table itself sets the chart's size: the highest ID is the last star and the highest
    // starList the number of pages. This has to come before startPage and the loops over the
    // pages.
    if (g_clientDB && g_clientDB->hasTable("starlist"))
        g_clientDB->table("starlist").forEachRow([this](const Json& row) {
            _lastStar = std::max(_lastStar, JsonField::wholeOr(row, "ID", 0));
            _pageCount = std::max(_pageCount, JsonField::wholeOr(row, "starList", 0));
        });
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    if (!hasLayout()) return;
    auto button = [this](const char* name, std::function<void()> action) {
        auto b = part<platform::ui::Button>(name);
        if (!b) return b;
        b->addClickEventListener(whileAlive([action](platform::ui::Widget*) { action(); }));
        return b;
    };
    button("btnReturn", [this] { onReturn(); });
    button("btnAttr", [this] { openAttr(); });
    for (int i = 1; i <= 4; ++i)
        button(("arrow" + std::to_string(i)).c_str(), [this, i] {
            if (g_audioManager) g_audioManager->playEffectByConfig("BTN_SOUND");
            // Odd arrows go back and even ones forward. A step past either end is refused in
            // goToPage, so it needs no test here.
            goToPage(_current + (i % 2 == 1 ? -1 : 1), false);
        });
    if (auto light = button("btnLight", [this] { handlerlightClick(); })) light->setTitleText(texts::get(kTextLight));
    setText("lblCostCaption", texts::get(kTextCost));

    // The page list, one cell per page.
    if (auto holder = part("listHolder")) {
        _list = platform::ui::ScrollView::create();
        _list->setName("pageList");
        _list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
        _list->setContentSize({kListWidth, holder->getContentSize().height});
        // The inner width is at least the list's own, so a chart with few pages leaves no negative
        // room to scroll.
        _list->setInnerContainerSize({std::max(kListWidth, kCellWidth * _pageCount), holder->getContentSize().height});
        holder->addChild(_list);
        for (int64_t page = 1; page <= _pageCount; ++page) {
            auto cell = platform::ui::create<constellationCell>(page);
            cell->setPosition({kCellWidth * (page - 1), 0});
            cell->setClickHandler(whileAlive([this](int64_t p) { btnClick(p); }));
            _list->getInnerContainer()->addChild(cell);
            _cells.push_back(cell);
        }
    }
    // Without a model, 10 stands for page 1 with nothing lit: 10 / 10 is page 1 and 10 % 10 is no
    // star.
    const int64_t star = g_selfModel ? g_selfModel->getRoleStar() : 10;
    _current = startPage(star, _lastStar);
    // Read before onEnter pushes the panel off the screen; buildPageView later slides it back to
    // this place.
    if (auto panel = part("panelStatus")) _panelHome = panel->getPosition();
    // The page view does not exist yet, so this keeps the _current just chosen and builds no
    // pages; it only draws the list, arrows, status and panel.
    pageListener();
}

// Gives the place where the node's left edge touches the screen's right edge, in its parent's
// coordinates. The anchor share is added because a position marks the anchor: a node 200 wide
// anchored at its middle stands 100 past the edge.
platform::Vec2 constellationView::beyondRightEdge(const platform::Node& node) const {
    const auto parent = node.getParent();
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const float edge = parent ? parent->convertToNodeSpace({screen.width, 0}).x : screen.width;
    const float width = node.getContentSize().width * node.getScaleX();
    return {edge + node.getAnchorPoint().x * width, node.getPositionY()};
}

void constellationView::slideIn(const std::shared_ptr<platform::Node>& node, platform::Vec2 home,
                                std::function<void()> then) {
    // A missing node must still pass control on, or the opening chain would stop here and onOpened
    // would not run.
    if (!node) {
        then();
        return;
    }
    node->setPosition(beyondRightEdge(*node));
    node->runAction(platform::Sequence::create(
        {platform::MoveTo::create(kSlideSeconds, home), platform::CallFunc::create(std::move(then))}));
}

void constellationView::onEnter() {
    Screen::onEnter();
    // On a return to the view the slides are not repeated, but onExit has taken the guide's
    // entries away, so onOpened puts them back.
    if (_opened) {
        onOpened();
        return;
    }
    // Entering again while the slides are still under way must not start a second chain, which
    // would build another page view.
    if (_opening) return;
    _opening = true;
    // The status panel waits beyond the right edge; the page list slides in, then the page
    // view (built only now), then the status panel.
    if (auto panel = part("panelStatus")) panel->setPosition(beyondRightEdge(*panel));
    auto list = part("listHolder");
    // The list's position is read as its home before slideIn moves it off the screen.
    slideIn(list, list ? list->getPosition() : platform::Vec2{}, whileAlive([this] { buildPageView(); }));
}

void constellationView::onExit() {
    if (g_guideManager) {
        g_guideManager->unregister(kGuideView);
        g_guideManager->unregister(kGuideLight);
        g_guideManager->unregister(kGuidePage);
    }
    Screen::onExit();
}

void constellationView::buildPageView() {
    auto holder = part("pageHolder");
    // Without a holder the pages are left out, but the view still counts as opened and its other
    // parts are registered.
    if (!holder) {
        onOpened();
        return;
    }
    // One slot per page, filled when the page or a neighbour is current.
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    _pageView = platform::ui::PageView::create();
    _pageView->setName("pageView");
    _pageView->setContentSize({kPageWidth, screen.height - kFrameHeight});
    // All the slots are added first, because buildPage asks the page view for the slot it fills,
    // and page numbers must match slot indexes from the start.
    for (int64_t page = 1; page <= _pageCount; ++page) {
        auto slot = platform::ui::Layout::create();
        slot->setContentSize({kPageWidth, screen.height - kFrameHeight});
        _pageView->addPage(slot);
    }
    _pageView->addEventListener(whileAlive([this](platform::ui::PageView*, platform::ui::PageView::EventType) {
        pageListener();
    }));
    holder->addChild(_pageView);
    for (int64_t page : {_current - 1, _current, _current + 1}) buildPage(page);
    // Must come before pageListener, which overwrites _current with the page view's index. Indexes
    // count from 0 and pages from 1, so page 3 is index 2.
    _pageView->setCurrentPageIndex(static_cast<int>(_current - 1));
    pageListener();
    // The panel's slide starts only when the page view has arrived, and onOpened only when the
    // panel has.
    slideIn(holder, holder->getPosition(), whileAlive([this] {
        slideIn(part("panelStatus"), _panelHome, whileAlive([this] { onOpened(); }));
    }));
}

// Runs at the end of the opening and again on each later entry. Only parts that exist are given to
// the guide.
void constellationView::onOpened() {
    _opened = true;
    if (!g_guideManager) return;
    g_guideManager->register_(kGuideView, shared_from_this());
    if (auto light = part("btnLight")) g_guideManager->register_(kGuideLight, light);
    if (_pageView) g_guideManager->register_(kGuidePage, _pageView);
}

void constellationView::receive(const Json&) {}

void constellationView::buildPage(int64_t page) {
    // Callers pass neighbours without checking, so 0 and the number after the last page arrive
    // here and are dropped. A page already built is kept, which lets pageListener ask again on
    // every change.
    if (page < 1 || page > _pageCount || _pages.count(page) || !_pageView) return;
    auto slot = _pageView->getPage(static_cast<int>(page - 1));
    if (!slot) return;
    auto cell = platform::ui::create<constellationPageCell>(page, slot->getContentSize().height);
    slot->addChild(cell);
    _pages[page] = cell;
}

// ---- the page shown ---------------------------------------------------------------------

void constellationView::goToPage(int64_t page, bool animated) {
    // Refuses pages outside the chart, and any page before the page view is built, so _current
    // stays as it was.
    if (page < 1 || page > _pageCount || !_pageView) return;
    if (animated)
        _pageView->scrollToPage(static_cast<int>(page - 1));
    else
        _pageView->setCurrentPageIndex(static_cast<int>(page - 1));
    pageListener();
}

void constellationView::btnClick(int64_t page) {
    // A tap on the page already shown gives neither a sound nor a redraw.
    if (page == _current) return;
    if (g_audioManager) g_audioManager->playEffectByConfig("BTN_SOUND");
    goToPage(page, false);
}

void constellationView::pageListener() {
    // The page view has the last word on which page is current, whether a swipe, an arrow or a
    // list tap changed it. The rest of the method relies on this value.
    if (_pageView) _current = _pageView->getCurrentPageIndex() + 1;
    // The neighbours are built ahead, so that a swipe either way finds a filled page.
    for (int64_t page : {_current - 1, _current + 1}) buildPage(page);
    buildPage(_current);
    if (_list) {
        const float x = _list->getInnerContainerPosition().x;
        if (auto to = listOffsetFor(_current, x)) {
            // The lowest offset puts the container's right end at the list's right edge: 672 px in
            // a 530 px list gives -142. Capping it at 0 keeps the bounds in order, as std::clamp
            // requires.
            const float lowest = std::min(0.0f, kListWidth - _list->getInnerContainerSize().width);
            _list->scrollToInnerContainerPosition({std::clamp(*to, lowest, 0.0f), 0}, 0.5f);
        }
    }
    updatePageList();
    updateArrows();
    setPageStatus(_current);
    refreshStars();
}

void constellationView::updatePageList() {
    const int64_t star = g_selfModel ? g_selfModel->getRoleStar() : 10;
    const int64_t P = star / 10, k = star % 10;
    for (const auto& cell : _cells) {
        const int64_t page = cell->page();
        if (auto name = cell->part<platform::ui::Text>("lblName"))
            name->setTextColor(page == _current ? kCurrentName : page > P ? kLaterName : kOtherName);
        // Icons are in colour up to the page of the newest star, and one page further once its
        // fifth star is lit: at 24 page 3 is grey, at 25 it is not.
        if (auto img = cell->getImg()) {
            const bool own = page <= P || (page == P + 1 && k == 5);
            img->setProgram(own ? platform::Program::White : platform::Program::Grey, true);
        }
        auto marker = cell->getChildByTag(kMarkerTag);
        if (page == _current && !marker) {
            std::shared_ptr<platform::Node> effect = getAnim("scene", StarNode::kMarker);
            // An empty node stands in when the animation cannot be had, so the tag is still found
            // and the next update does not try again.
            if (!effect) effect = platform::Node::create();
            effect->setTag(kMarkerTag);
            if (auto img = cell->getImg()) effect->setPosition(img->getPosition());
            cell->addChild(effect, 5);
        } else if (page != _current && marker) {
            marker->removeFromParent();
        }
    }
}

void constellationView::updateArrows() {
    for (int i = 1; i <= 4; ++i) {
        auto arrow = part<platform::ui::Button>("arrow" + std::to_string(i));
        if (!arrow) continue;
        // On page 1 arrows 1 and 3 are closed, on the last page 2 and 4; with a single page all
        // four are.
        const bool open = i % 2 == 1 ? _current > 1 : _current < _pageCount;
        arrow->setTouchEnabled(open);
        arrow->setBright(open);
        arrow->setProgram(open ? platform::Program::White : platform::Program::Grey, true);
    }
}

void constellationView::setPageStatus(int64_t page) {
    const int64_t star = g_selfModel ? g_selfModel->getRoleStar() : 10;
    const PageStatus status = pageStatus(page, star);
    auto panel = part("panelLight");
    auto line = part<platform::ui::Text>("lblStatus");
    // The lighting panel and the status line share the space, so each branch shows one and hides
    // the other.
    if (status.panelStar) {
        if (panel) panel->setVisible(true);
        if (line) line->setVisible(false);
        setPanelInfo(*status.panelStar);
        return;
    }
    if (panel) panel->setVisible(false);
    if (line) {
        line->setVisible(true);
        line->setString(texts::get(status.allLit ? kTextPageLit : kTextPageLater));
        line->setTextColor(status.allLit ? kLitStatus : kLaterStatus);
    }
}

void constellationView::setPanelInfo(int64_t star) {
    const auto row = starRow(star);
    // With no row for the star, the panel keeps the texts it had.
    if (!row) return;
    // Places run from 1 to 5, so only a fifth star such as 15 or 25 has an ID divisible by 5, and
    // it shows its reward instead of an effect.
    if (auto desc = part<platform::ui::Text>("lblDesc"))
        desc->setString(star % 5 == 0 ? texts::name(row->value("rewardDesc", Json()))
                                      : effectLabel(*row) + ":+" + amountText(*row));
    const int64_t need = JsonField::wholeOr(*row, "needNum", 0), have = owned(*row);
    auto cost = part<platform::ui::Text>("lblCost");
    auto caption = part<platform::ui::Text>("lblCostCaption");
    if (cost) {
        cost->setString(std::to_string(have) + "/" + std::to_string(need));
        cost->setTextColor(have >= need ? kEnough : kLacking);
    }
    // The caption and the cost centred together, 10 px apart.
    if (cost && caption)
        if (auto panel = part("panelLight")) {
            // Measured after the cost text is set, since its width depends on it. With a caption
            // of 60, a cost of 40 and a panel of 300, the pair takes 110, so they start at 95 and
            // 165.
            const float width = caption->getContentSize().width + 10 + cost->getContentSize().width;
            const float left = (panel->getContentSize().width - width) / 2;
            // Anchored at their left edges, both can be placed by where they begin.
            caption->setAnchorPoint({0, 0.5f});
            cost->setAnchorPoint({0, 0.5f});
            caption->setPositionX(left);
            cost->setPositionX(left + caption->getContentSize().width + 10);
        }
}

void constellationView::refreshStars() {
    const int64_t star = g_selfModel ? g_selfModel->getRoleStar() : 10;
    // Lighting a star can change the page it stands on and, after a fifth star, the next page,
    // where the marker may go. The current page may lie elsewhere in the chart. Unbuilt pages are
    // skipped, and a page met twice is simply redrawn.
    const int64_t P = std::max<int64_t>(1, star / 10);
    for (int64_t page : {P - 1, P, P + 1, _current})
        if (auto cell = pageOf(page)) cell->updateStarState();
}

// ---- lighting ---------------------------------------------------------------------------

void constellationView::handlerlightClick() {
    // When the layer is refused the tap is dropped here, before the guide moves on.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    const int64_t star = g_selfModel ? g_selfModel->getNextStar() : 11;
    const auto row = starRow(star);
    // A complete chart, or a next star the table lacks, sends nothing.
    if (!row || (g_selfModel && g_selfModel->getRoleStar() >= _lastStar)) return;
    // The cost is tested before the kind of reward, so a player short of the item sees the message
    // and no choice dialog.
    if (owned(*row) < JsonField::wholeOr(*row, "needNum", 0)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLacking));
        return;
    }
    const int64_t plan = JsonField::wholeOr(*row, "rewardPlan", 0);
    const int64_t choosable = JsonField::wholeOr(*row, "rewardChoosable", -1);
    // Plan 2 gives an object: with choosable 0 it is fixed by the row, with 1 the player picks it.
    // A row without rewardChoosable reads as -1 and sends nothing.
    if (plan == 2 && choosable == 0) {
        light(star, JsonField::wholeOr(*row, "rewardShowIcon", 0));
    } else if (plan == 2 && choosable == 1) {
        // The star and its choices are kept until the dialog replies, because the reply brings
        // only an index.
        _chooseStar = star;
        *_chooseList = g_selfModel ? g_selfModel->getChooseEntries() : Json::array();
        if (!g_tipManager) return;
        TipManager::TipArgs args;
        args.data = std::make_shared<const Json>(Json{{"list", *_chooseList}});
        args.reply = whileAlive([this](const Json& index) { selectReward(static_cast<int>(JsonField::whole(index).value_or(0))); });
        // Nothing has been sent yet at this point; the request waits for selectReward.
        g_tipManager->showTipLayer("l_RewardChoose", args);
    } else if (plan == 1 && !_floating) {
        // Plan 1 has no object to name, hence 0. While the previous star's floating text is still
        // on its way, the tap sends nothing.
        light(star, 0);
    }
}

void constellationView::selectReward(int index) {
    const auto row = starRow(_chooseStar);
    // The index counts from 1: three choices allow 1 to 3, and the 0 used for an unreadable reply
    // is refused.
    if (!row || index < 1 || static_cast<size_t>(index) > _chooseList->size()) return;
    // Tested again because the count may have changed while the dialog was open.
    if (owned(*row) < JsonField::wholeOr(*row, "needNum", 0)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLacking));
        return;
    }
    light(_chooseStar, JsonField::wholeOr((*_chooseList)[index - 1], "objID", 0));
}

void constellationView::light(int64_t star, int64_t objectID) {
    if (!g_svrManager) return;
    // The reply's own data is not read: func takes the new star from g_selfModel, which must
    // therefore be up to date when the callback runs.
    g_svrManager->s_httpRequest("StarActive", whileAlive([this](const Json&, const std::string&) { func(); }),
                                Json{{"starID", star}, {"objectID", objectID}});
}

void constellationView::func() {
    const int64_t star = g_selfModel ? g_selfModel->getRoleStar() : 10;
    const int64_t P = star / 10, k = star % 10;
    setPageStatus(_current);
    // The newest star is on page P, which need not be the page shown; if it was not built, there
    // is no flash.
    if (auto cell = pageOf(P)) cell->showBrightEffect();
    refreshStars();
    updatePageList();
    const auto row = starRow(star);
    if (row && JsonField::wholeOr(*row, "rewardPlan", 0) == 1) showFloatWord(*row);
    // After the last star there is no page to turn to.
    if (star >= _lastStar) return;
    // Lighting 15 completes page 1 and scrolls to page 2, where the next star waits; after 14 the
    // page stays.
    if (k == 5) goToPage(P + 1, true);
}

void constellationView::showFloatWord(const Json& row) {
    auto made = c_Base::createNode_ccs(c_FloatWord::NAME);
    if (!made) return;
    if (auto* word = c_Base::viewOf<c_FloatWord>(made.get()))
        word->setInfo(texts::name(row.value("starListName", Json())),
                      (g_clientDB ? g_clientDB->getEffectTypeStr(JsonField::wholeOr(row, "effectType", 0)).value_or("") : "") +
                          ":+" + amountText(row));
    // Set only once the text exists. If it were set before a failed creation, nothing would clear
    // it and plan 1 stars could no longer be lit.
    _floating = true;
    made->setName("floatWord");
    const platform::Size screen = getContentSize();
    made->setPosition({screen.width / 2, screen.height / 2});
    made->setScale(0.1f);
    addChild(made, 20);
    auto attr = part("btnAttr");
    // The button has its own parent, so its place goes through world coordinates into the view's,
    // where the text moves. Without a button the text shrinks where it stands.
    platform::Vec2 target = attr ? convertToNodeSpace(attr->getParent()->convertToWorldSpace(attr->getPosition()))
                                 : made->getPosition();
    // Held weakly, so the waiting action does not keep the button alive.
    std::weak_ptr<platform::Node> weakAttr = attr;
    std::function<void()> done = whileAlive([this] { _floating = false; });
    auto pulse = [weakAttr, done] {
        auto button = weakAttr.lock();
        // _floating has to be cleared even when the button is gone, so done is called directly.
        if (!button) {
            done();
            return;
        }
        button->runAction(platform::Sequence::create({platform::ScaleTo::create(0.3f, 1.2f), platform::ScaleTo::create(0.3f, 1.0f),
                                                      platform::CallFunc::create(done)}));
    };
    // The text grows for 0.5 s, stays for 2 s and flies to the button in 0.5 s. The pulse adds 0.6
    // s before _floating is cleared, about 3.6 s after the start.
    made->runAction(platform::Sequence::create(
        {platform::ScaleTo::create(0.5f, 1.0f), platform::DelayTime::create(2.0f),
         platform::Spawn::create({platform::ScaleTo::create(0.5f, 0.1f), platform::MoveTo::create(0.5f, target)}),
         platform::CallFunc::create(pulse), platform::RemoveSelf::create()}));
}

// ---- leaving ----------------------------------------------------------------------------

void constellationView::openAttr() {
    // The totals are worked out afresh at each opening and passed as the single entry of an outer
    // array, so the whole list arrives as one parameter.
    if (g_tipManager) g_tipManager->showTipLayerWithParams("AttrAdd", Json::array({calCurAttr()}));
}

void constellationView::onReturn() {
    if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", "main"}, {"view", "MainView"}});
}
