/*
 * Fills a tabbed page browser once with one record and keeps its tabs, swiped pages, arrows and
 * frame title in step. init builds the frame and an empty page view; initWithID or initWithData
 * then picks the tab table by the record's kind, disables the tabs with nothing to show and makes
 * one page for each enabled tab. Pages and tabs are therefore numbered separately, and _pageTabs
 * maps a page to its tab. Tab touches, swipes and the first opening end in gotoPage, which clamps
 * the page and updates the rest. A record that cannot be shown goes to refuse, which removes the
 * view.
 */
#include "app/layer/l_DetailedInfo.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/common/c_Border/Big.h"
#include "app/common/c_SelectBox.h"
#include "app/layer/l_DetailPage.h"
#include "app/utility/SpriteEffects.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/HolyFragment.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kClipWidth = 522, kClipHeight = 638;
// Pages are 20 wider than the clip. The page view sits at x -10, so 10 is cut off at each side,
// and the page nodes are moved right by 10 to make up for it.
constexpr float kPageWidth = 542;


// The frame is looked up by node name on each call and may be null, so callers test it.
c_Border::Big* frameOf(const c_Base& view) {
    return c_Base::viewOf<c_Border::Big>(view.getUI("settingBorder").get());
}

// A missing row, a missing key and a value that is not an array all count as an empty list.
bool emptyList(const Json* base, const char* key) {
    const Json* list = base ? JsonField::find(*base, key) : nullptr;
    return !list || !list->is_array() || list->empty();
}

}  // namespace

// The position in a list is the tab number, and initWithData disables tabs by position (0 for
// fragments, 2 for union skills), so reordering an entry changes which page is dropped. The
// returned reference points to static data and stays valid; an unknown kind gets a shared empty
// list.
const std::vector<l_DetailedInfo::Tab>& l_DetailedInfo::panelInfo(const std::string& kind) {
    // The texts are read once, when the table is first asked for.
    static const std::map<std::string, std::vector<Tab>> table = [] {
        auto tab = [](const char* node, int title, int name) { return Tab{node, texts::get(title), texts::get(name)}; };
        return std::map<std::string, std::vector<Tab>>{
            {"pet",
             {tab("l_FragmentInfo", 101321, 101309), tab("l_ItemDetailed", 101050, 101051),
              tab("l_UnionSkillsInfo", 101052, 101320), tab("l_PetFateInfo", 101322, 101323)}},
            {"equip", {tab("l_FragmentInfo", 102113, 102103), tab("l_ItemDetailed", 102008, 102102)}},
            {"holy", {tab("l_FragmentInfo", 101321, 101309), tab("l_ItemDetailed", 103005, 103006)}},
            {"battlePet", {tab("l_FragmentInfo", 101321, 101309), tab("l_ItemDetailed", 101053, 101054)}},
        };
    }();
    static const std::vector<Tab> none;
    auto it = table.find(kind);
    return it == table.end() ? none : it->second;
}

// An object and its fragment share one kind. The strings must match the keys of panelInfo, and the
// empty string is what makes initWithData refuse the record.
std::string l_DetailedInfo::kindOf(int64_t baseID) {
    switch (UIHelper::getClientTypeByTypeID(baseID)) {
        case T_PET:
        case T_SPIRITE:
            return "pet";
        case T_EQUIP:
        case T_EQUIP_FRAGMENT:
            return "equip";
        case T_HOLY:
        case T_HOLY_FRAGMENT:
            return "holy";
        case T_BATTLE_PET:
        case T_BATTLE_PET_FRAGMENT:
            return "battlePet";
        default:
            return {};
    }
}

// Must run before the record is set: without _pageView initWithData makes no pages. A missing
// frame or panel ends init early and leaves the page view null, which the later methods check for.
void l_DetailedInfo::init() {
    _type = "pet";
    _curIndex = 1;
    auto* frame = getUIAs<c_Border::Big>("settingBorder", "c_Border.Big");
    if (!frame) return;
    frame->runInit();
    frame->setCloseListener(whileAlive([this] { onBtn_CloseClick(); }));
    auto panel = frame->getUI("Panel");
    // The close button stays above the pages.
    if (auto close = frame->closeButton(); close && panel) {
        lazy::nodeChangeParent(close, panel);
        close->setLocalZOrder(2);
    }
    _panelSelGroups = getUI("panelSelGroups");
    if (!panel) return;
    auto stencil = platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), kClipWidth, kClipHeight);
    auto clip = platform::ClippingNode::create(stencil);
    clip->setContentSize(platform::Size(kClipWidth, kClipHeight));
    clip->setPosition(24, 18);
    panel->addChild(clip);
    _pageView = platform::ui::PageView::create();
    _pageView->setContentSize(platform::Size(kPageWidth, kClipHeight));
    _pageView->setPosition(-10, 0);
    _pageView->setSwallowTouches(false);
    // The view counts pages from 0 and _curIndex from 1. The index is stored first, so gotoPage
    // without an argument works on the page the swipe reached.
    _pageView->addEventListener(whileAlive([this](platform::ui::PageView* view, platform::ui::PageView::EventType) {
        _curIndex = view->getCurrentPageIndex() + 1;
        gotoPage();
    }));
    clip->addChild(_pageView);
}

// The close button is registered under kGuideKey on enter and unregistered on exit; the two must
// stay paired so that the guide does not keep the key after the view has left.
void l_DetailedInfo::onNodeEnter(platform::Node& node) {
    c_Base::onNodeEnter(node);
    if (!g_guideManager) return;
    if (auto* frame = frameOf(*this)) g_guideManager->register_(kGuideKey, frame->closeButton());
}

void l_DetailedInfo::onNodeExit(platform::Node& node) {
    if (g_guideManager) g_guideManager->unregister(kGuideKey);
    c_Base::onNodeExit(node);
}

// The tip is opened for four kinds only, other ids are just logged with `why`. The view is removed
// last, and callers return false straight after.
void l_DetailedInfo::refuse(int64_t typeID, const char* why) {
    const int64_t kind = UIHelper::getClientTypeByTypeID(typeID);
    if (kind == T_PET || kind == T_ITEM || kind == 9 || kind == T_MACHA) {
        if (g_tipManager) g_tipManager->showItemInfoTips(typeID);
    } else {
        platform::Log::warning("detail: no page for {} ({})", typeID, why);
    }
    if (auto view = self()) view->removeFromParent();
}

// The row is checked here so that refuse gets the id asked for. Passed on without a row,
// initWithData would read the id as 0 and the tip could not name the object.
bool l_DetailedInfo::initWithID(int64_t typeID, std::optional<int> page) {
    auto record = g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr;
    if (!record || !record->getBase()) {
        refuse(typeID, "no row");
        return false;
    }
    return initWithData(record, page);
}

// False has two meanings: a second call on a filled browser changes nothing and leaves it open,
// while a refused record also removes the view. _filled is set only once the record is accepted.
bool l_DetailedInfo::initWithData(const std::shared_ptr<BaseData>& record, std::optional<int> page) {
    if (_filled) return false;  // one object per browser
    const Json* base = record ? record->getBase() : nullptr;
    const int64_t id = JsonField::wholeOr(base, "ID", 0);
    const std::string kind = kindOf(id);
    if (!base || kind.empty()) {
        refuse(id, "a kind the browser has no tabs for");
        return false;
    }
    _filled = true;
    _data = record;
    _type = kind;
    centreOnScreen();
    const int64_t objectKind = UIHelper::getClientTypeByTypeID(id);
    const auto& tabs = panelInfo(kind);
    _tabEnabled.assign(tabs.size(), true);
    if (kind == "pet") {
        // Such a pet has no fragment page, so the requested number moves down by one: details,
        // asked as 2, becomes page 1. A request for 1 becomes 0, which gotoPage raises to 1 again.
        if (JsonField::wholeOr(base, "soulNum", 0) == 1) {
            isNoShowFragPanel = true;
            _tabEnabled[0] = false;
            if (page) *page -= 1;
        }
        // isUnionSkill is true when the union skills page is left out. The requested page needs no
        // shift here: a request for the fates, 4, is beyond the three pages left and is clamped to
        // the last, which is still the fates.
        if (JsonField::wholeOr(base, "skill2", 0) == 0 && emptyList(base, "skill2Ally")) {
            isUnionSkill = true;
            _tabEnabled[2] = false;
        }
    }
    // A relic without fragments has no fragment to show.
    std::shared_ptr<BaseData> fragment;
    // Only the first id of the relic's fragment list is used. The holy manager is asked first; the
    // fallback record from the client tables gets count 0, because the fragment page prints the
    // record's own count. With neither, tab 1 is disabled and the requested page moves down by
    // one.
    if (objectKind == T_HOLY) {
        const Json* list = JsonField::find(*base, "fragment");
        const int64_t first = list && list->is_array() && !list->empty() ? JsonField::whole((*list)[0]).value_or(0) : 0;
        if (first > 0 && g_holyManager) fragment = g_holyManager->getHolyFragmentByID(first);
        if (!fragment && first > 0 && g_clientDB) {
            fragment = g_clientDB->getDataByID(first);
            if (fragment) fragment->setCount(0);
        }
        if (!fragment) {
            _tabEnabled[0] = false;
            if (page) *page -= 1;
        }
    }

    const float stripWidth = _panelSelGroups ? _panelSelGroups->getContentSize().width : 0;
    const float stripHeight = _panelSelGroups ? _panelSelGroups->getContentSize().height : 0;
    const int count = static_cast<int>(tabs.size());
    for (int i = 1; i <= count; ++i) {
        const Tab& tab = tabs[i - 1];
        auto boxNode = c_Base::createNode_ccs("c_SelectBox");
        auto* box = boxNode ? c_Base::viewOf<c_SelectBox>(boxNode.get()) : nullptr;
        if (box) {
            box->setBoxInfo(tab.name, false);
            // Boxes are spread evenly with a gap at both ends: four tabs on a strip 500 wide stand
            // at 100, 200, 300 and 400.
            boxNode->setPosition(stripWidth / (count + 1) * i, stripHeight / 2);
            // The last argument is the tag by which tabs() finds the box again, so it has to be
            // the tab number.
            if (_panelSelGroups) _panelSelGroups->addChild(boxNode, i, i);
            auto bg = box->part<platform::ui::Widget>("imgBoxBg");
            // A disabled tab keeps its box and place in the strip, but it is greyed and gets no
            // touch listener.
            if (bg && _tabEnabled[i - 1]) {
                bg->setTouchEnabled(true);
                bg->addTouchEventListener(whileAlive([this, i](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                    if (type == platform::ui::Widget::TouchEventType::BEGAN) onSelectBoxTouch(i);
                }));
            } else if (bg) {
                graySprite(bg);
            }
        }
        // Disabled tabs get no page, so later pages move up: a pet without the fragment page alone
        // has _pageTabs 2, 3, 4.
        if (!_tabEnabled[i - 1] || !_pageView) continue;
        // Each page must get the kind of record it describes. For a relic, tab 1 takes the
        // fragment found above; for a relic's fragment, tab 2 takes the whole relic named by
        // `holyId`. If that lookup gives null, the page is added but not filled.
        std::shared_ptr<BaseData> content = record;
        if (objectKind == T_HOLY && i == 1) content = fragment;
        if (objectKind == T_HOLY_FRAGMENT && i == 2 && g_clientDB)
            content = g_clientDB->getDataByID(JsonField::wholeOr(base, "holyId", 0));
        auto item = platform::ui::Layout::create();
        item->setContentSize(_pageView->getContentSize());
        if (auto pageNode = c_Base::createNode_ccs(tab.node)) {
            pageNode->setPosition(10, 50);
            item->addChild(pageNode);
            if (auto* filled = c_Base::viewOf<l_DetailPage>(pageNode.get()); filled && content)
                filled->setCellContent(content, this);
        }
        // The page and its _pageTabs entry are added together, even when the page node could not
        // be made. Otherwise page numbers would point to the wrong tabs.
        _pageView->addPage(item);
        _pageTabs.push_back(i);
    }
    if (count > 1) {
        auto* frame = frameOf(*this);
        auto panel = frame ? frame->getUI("Panel") : nullptr;
        if (panel) {
            const platform::Size size = panel->getContentSize();
            auto left = platform::Sprite::create(kArrowImage);
            left->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            // The left arrow is the same image mirrored; the centred anchor keeps it in place when
            // flipped.
            left->setScaleX(-1);
            left->setPosition(0, size.height / 2);
            panel->addChild(left);
            auto right = platform::Sprite::create(kArrowImage);
            right->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
            right->setPosition(size.width, size.height / 2);
            panel->addChild(right);
            _leftSprite = left;
            _rightSprite = right;
        }
    }
    // This replaces any page the caller asked for.
    if (kind == "pet" && JsonField::wholeOr(base, "expItem", 0) == 1) page = 2;
    // Comes last because gotoPage works on the pages, tab boxes and arrows made above.
    gotoPage(page.value_or(1));
    return true;
}

int l_DetailedInfo::getPageCount() const { return static_cast<int>(_pageTabs.size()); }

// Without an argument it refreshes the view for the current _curIndex. The number is clamped to
// the pages made: with four pages, 5 becomes 4 and 0 becomes 1. With no pages, nothing is selected
// and no title is set.
void l_DetailedInfo::gotoPage(std::optional<int> page) {
    if (page) _curIndex = *page;
    const int count = getPageCount();
    if (count == 0) return;
    if (_curIndex > count) _curIndex = count;
    if (_curIndex < 1) _curIndex = 1;
    // After a swipe the view already stands on this page, so it is not set a second time from
    // inside its own listener.
    if (_pageView && _pageView->getCurrentPageIndex() != _curIndex - 1) _pageView->setCurrentPageIndex(_curIndex - 1);
    setSelGroups(_curIndex);
    if (count > 1 && _leftSprite && _rightSprite) {
        if (_curIndex == 1) {
            graySprite(_leftSprite);
            whiteSprite(_rightSprite, true);
        } else if (_curIndex == count) {
            whiteSprite(_leftSprite, true);
            graySprite(_rightSprite);
        } else {
            whiteSprite(_leftSprite, true);
            whiteSprite(_rightSprite, true);
        }
    }
}

// Slot k holds the box of tab k + 1, disabled tabs included. setSelGroups relies on that position
// and skips null entries.
std::vector<c_SelectBox*> l_DetailedInfo::tabs() const {
    std::vector<c_SelectBox*> boxes;
    if (!_panelSelGroups) return boxes;
    for (int i = 1; i <= static_cast<int>(_tabEnabled.size()); ++i)
        boxes.push_back(c_Base::viewOf<c_SelectBox>(_panelSelGroups->getChildByTag(i).get()));
    return boxes;
}

// Takes a page number from 1, not a tab number. The page node is the first child of its layout
// wrapper; the result is null when out of range or when the wrapper is empty.
std::shared_ptr<platform::Node> l_DetailedInfo::pageAt(int page) const {
    if (!_pageView || page < 1 || page > getPageCount()) return nullptr;
    auto item = _pageView->getPage(page - 1);
    return item && !item->getChildren().empty() ? item->getChildren().front() : nullptr;
}

// Turns the page into its tab before touching boxes or title. With _pageTabs 2, 3, 4, page 1
// selects the second box and shows the second tab's title.
void l_DetailedInfo::setSelGroups(int page) {
    const auto& tabList = panelInfo(_type);
    if (page > static_cast<int>(tabList.size()) || page < 1 || page > getPageCount()) return;
    const int selected = _pageTabs[page - 1];
    const auto boxes = tabs();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]) continue;
        boxes[i]->setSelected(static_cast<int>(i) + 1 == selected);
        // The grey is set after setSelected, so it is the last colour given to a disabled tab's
        // label.
        if (!_tabEnabled[i])
            if (auto label = boxes[i]->part<platform::ui::Text>("lblName"))
                label->setTextColor(platform::Color4B(kDisabledLabel, 255));
    }
    if (auto* frame = frameOf(*this)) frame->setTitle(tabList[selected - 1].title);
}

// Searches _pageTabs backwards from tab to page. A tab without a page matches nothing and the call
// has no effect.
void l_DetailedInfo::onSelectBoxTouch(int tab) {
    for (size_t p = 0; p < _pageTabs.size(); ++p)
        if (_pageTabs[p] == tab) gotoPage(static_cast<int>(p) + 1);
}

// The click is dropped unless the scene manager puts up its touch-swallow layer. The guide moves
// on before the view hides.
void l_DetailedInfo::onBtn_CloseClick() {
    if (!g_sceneManager || !g_sceneManager->showTouchSwallowLayer(SceneManager::kTouchSwallowSeconds)) return;
    if (g_guideManager) g_guideManager->nextStep();
    hide();
}
