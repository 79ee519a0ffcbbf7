/*
 * Runs the outfit screen, which holds the tab buttons, the strip and one tab view at a time.
 * Choosing a tab replaces the view, gives it this screen as its delegate and feeds it the strip's
 * selection; a pick in the strip reaches the view through updateView. The tabs call onDataRsp
 * after their requests, which rebuilds the strip and passes the fresh selection on. _index stays
 * empty until a tap, a reply or receive chooses the first tab.
 */
#include "app/views/fashions/FashionMainView.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/CityViewClass.h"
#include "app/views/fashions/FashionAlbumView.h"
#include "app/views/fashions/FashionHallView.h"
#include "app/views/fashions/FashionRebornView.h"
#include "app/views/fashions/FashionStrongView.h"
#include "app/views/fashions/MachasNode.h"
#include "config/Texts.h"
#include "managers/MechaManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The constant exists for its initialiser, which registers the screen during static
// initialisation.
const bool registered = CityViewClass::addReceiving<FashionMainView>();

// Without the manager, or when it has no answer for the id, the system counts as closed.
bool systemOpen(int64_t id) { return g_systemModelManager && g_systemModelManager->isSystemOpen(id).value_or(false); }

// The tab views' two operations, whichever tab it is.
void showIn(const std::shared_ptr<platform::Node>& view, const Json& entry) {
    // The tab classes are separate, so at most one cast succeeds; the album view and a null view
    // match none and are left alone.
    if (auto hall = std::dynamic_pointer_cast<FashionHallView>(view)) hall->updateWithData(entry);
    if (auto strong = std::dynamic_pointer_cast<FashionStrongView>(view)) strong->updateWithData(entry);
    if (auto reborn = std::dynamic_pointer_cast<FashionRebornView>(view)) reborn->updateWithData(entry);
}

void delegateOf(const std::shared_ptr<platform::Node>& view, FashionMainView* screen) {
    if (auto hall = std::dynamic_pointer_cast<FashionHallView>(view)) hall->setDelegate(screen);
    if (auto strong = std::dynamic_pointer_cast<FashionStrongView>(view)) strong->setDelegate(screen);
    if (auto reborn = std::dynamic_pointer_cast<FashionRebornView>(view)) reborn->setDelegate(screen);
}

}  // namespace

FashionMainView::FashionMainView() { setName(VIEW); }
FashionMainView::~FashionMainView() = default;

std::shared_ptr<platform::ui::Button> FashionMainView::tab(int index) const {
    return index >= 1 && index <= kTabs ? _tabs[index - 1] : nullptr;
}

void FashionMainView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(platform::Size(screen.width, screen.height - 170));
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    if (auto back = part<platform::ui::Button>("btnBack"))
        back->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onBackBtnClick(); }));
    const int labels[kTabs] = {kTextHall, kTextEnhance, kTextDecompose, kTextAlbum};
    for (int i = 1; i <= kTabs; ++i) {
        auto box = part<platform::ui::Button>("btnTab" + std::to_string(i));
        _tabs[i - 1] = box;
        if (!box) continue;
        box->setTitleText(texts::get(labels[i - 1]));
        box->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { onTabTapped(i); }));
    }
    _content = part("content");
    _strip = platform::ui::create<MachasNode>();
    _strip->setSelectedCallback(whileAlive([this](const Json& entry) { return updateView(entry); }));
    if (_content) _content->addChild(_strip, 5);
    // No tab has index 0, so this draws every button as not selected until a tab is chosen.
    markTab(0);
    refreshTabButtons();
    if (g_svrManager)
        g_svrManager->s_httpRequest("MechaGetData", whileAlive([this](const Json&, const std::string&) { onDataRsp(); }),
                                    Json::object());
}

bool FashionMainView::isTabEnabled(int index) const {
    if (index == kEnhance) return systemOpen(kEnhanceSystem) && g_mechaManager && g_mechaManager->ownsGeneralMecha();
    if (index == kDecompose) return systemOpen(kDecomposeSystem) && g_mechaManager && g_mechaManager->ownsGeneralMecha();
    return index >= 1 && index <= kTabs;
}

void FashionMainView::refreshTabButtons() {
    for (int i = 1; i <= kTabs; ++i)
        if (auto box = tab(i)) box->setEnabled(isTabEnabled(i));
}

void FashionMainView::markTab(int index) {
    for (int i = 1; i <= kTabs; ++i) {
        auto box = tab(i);
        if (!box) continue;
        box->loadTextures(i == index ? kTabSelectedImage : kTabImage, kTabSelectedImage, kTabDisabledImage);
        box->setTitleFontSize(i == index ? kTabFontSizeSelected : kTabFontSize);
        box->setTitleColor(i == index ? platform::Color3B(255, 248, 230) : platform::Color3B(220, 200, 160));
    }
}

void FashionMainView::onTabTapped(int index) {
    // A disabled tab takes no selection.
    if (!isTabEnabled(index)) return;
    onSelectedChanged(index);
}

void FashionMainView::onSelectedChanged(int index) {
    // An empty _index differs from every number, so the first choice passes. Choosing the current
    // tab again does nothing, which keeps its view and that view's state.
    if (index < 1 || index > kTabs || _index == index) return;
    _index = index;
    markTab(index);
    if (_curView) _curView->removeFromParent();
    _curView.reset();
    switch (index) {
        case kHall: _curView = platform::ui::create<FashionHallView>(); break;
        case kEnhance: _curView = platform::ui::create<FashionStrongView>(); break;
        case kDecompose: _curView = platform::ui::create<FashionRebornView>(); break;
        default: _curView = platform::ui::create<FashionAlbumView>(); break;
    }
    if (_content && _curView) _content->addChild(_curView, 1);
    // The strip is a child of the content area and outlives the tab views, so it is only hidden
    // for the album and shown again for the other tabs.
    if (_strip) _strip->setVisible(index != kAlbum);
    if (index == kAlbum) {
        refreshTabButtons();
        return;
    }
    delegateOf(_curView, this);
    // The strip is filled for the new tab before its selection is read, since that selection is
    // what the new view shows.
    if (_strip) _strip->initListViewWithData(index, true);
    updateView(_strip ? _strip->getSelectedItemData() : Json());
}

bool FashionMainView::updateView(const Json& entry) {
    refreshTabButtons();
    // A null entry, such as the one passed when there is no strip, refreshes the buttons but
    // leaves the view as it is.
    if (entry.is_object()) showIn(_curView, entry);
    return true;
}

void FashionMainView::onDataRsp() {
    if (_strip) _strip->initListViewWithData(_index.value_or(kHall), false);
    // On the first reply _index may be empty, and this call sets it to the hall, which makes
    // reading *_index below valid. Later it returns at once: with tab 3 open, the strip is
    // refilled for tab 3, the view stays, and updateView at the end hands it the new data.
    onSelectedChanged(_index.value_or(kHall));
    markTab(*_index);
    if (_index == kAlbum) {
        refreshTabButtons();
        return;
    }
    updateView(_strip ? _strip->getSelectedItemData() : Json());
}

void FashionMainView::receive(const Json& data) {
    if (!data.is_object()) return;
    // The tab comes before the entry, because the entry is drawn into whichever view exists by
    // then. An index outside 1 to 4 is ignored and the current tab stays. If this runs before the
    // first reply, onDataRsp keeps the tab chosen here.
    if (auto index = JsonField::wholeAt(data, "selViewIndex"); index && *index >= 1 && *index <= kTabs)
        onSelectedChanged(static_cast<int>(*index));
    if (const Json* entry = JsonField::find(data, "macha"); entry && entry->is_object()) {
        if (_strip) _strip->select(*entry);
        updateView(*entry);
    }
}

void FashionMainView::onBackBtnClick() {
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kMineSystem, Json::object());
}
