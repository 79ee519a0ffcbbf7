/*
 * Hosts the pages for one relic, one tab at a time. receive stores the parameters, finds the
 * relic, opens or closes the tabs and selects the wanted one; showListByType then builds that
 * tab's page with a maker registered for its number. The stored parameters double as the way back:
 * onExit writes the current tab into them and wayBackRecord hands them out.
 */
#include "app/views/holy/FuncsView.h"

#include <nlohmann/json.hpp>

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/CityViewClass.h"
#include "app/views/HostTabs.h"
#include "app/views/TabMakers.h"
#include "data/Holy.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

const bool registered = CityViewClass::addReceiving<FuncsView>();

using Pages = TabMakers<FuncsView, FuncsView::PageMaker>;

}  // namespace

// Pages are joined to tabs by number here, so the host need not know their classes. A maker has to
// be set before its tab is shown, or the tab gets an empty node.
void FuncsView::registerPage(int tab, PageMaker maker) { Pages::set(tab, std::move(maker)); }

// The parameters start as an empty object, so onExit can write into them even if receive never
// ran.
FuncsView::FuncsView()
    : Screen(HostTabs::labels("holy", kTabs), HostTabs::options()), _params(std::make_unique<Json>(Json::object())) {
    setName(VIEW);
    HostTabs::place(_group.get());
}

FuncsView::~FuncsView() = default;

void FuncsView::init() {
    _returnButton = addReturnButton();
    _returnButton->addClickEventListener(whileAlive([this](platform::ui::Widget*) { closeBtnClick(); }));
}

void FuncsView::receive(const Json& params) {
    if (!params.is_object()) return;
    *_params = params;
    _relic = g_holyManager ? g_holyManager->getHoly(params.value("data", Json())) : nullptr;
    if (!_relic) platform::Log::warning("holy: the host was opened without a held relic ({})", params.value("data", Json()).dump());
    const Json& places = params.value("addition", Json());
    // Anything but an array becomes an empty one, so the page gets a list in either case.
    addition() = places.is_array() ? places : Json::array();
    // The open tabs depend on the relic, so this follows the lookup and comes before a tab is
    // selected.
    updateTabButtons();
    _curTab.reset();
    setCurrentCheckBox(static_cast<int>(JsonField::wholeOr(params, "selViewIndex", 1)));
}

void FuncsView::updateTabButtons() {
    // Stays empty without a relic, a manager or a state, and then every tab is closed.
    Json entries = Json::array();
    if (_relic && g_systemModelManager)
        if (auto state = g_systemModelManager->getSystemState("holy", SystemObject{_relic->getBase(), _relic->getEnhance()}))
            if (const Json* found = JsonField::find(*state, "entries"); found && found->is_array()) entries = *found;
    for (int tab = 1; tab <= kTabs; ++tab) {
        // Tab 1 reads entry 0. A tab past the end of the entries, or an entry without "open",
        // counts as closed.
        const bool open = static_cast<size_t>(tab) <= entries.size() && entries[tab - 1].value("open", false);
        _disabled[tab] = !open;
        setBtnDisable(tab, !open);
    }
}

bool FuncsView::isTabDisabled(int tab) const {
    auto it = _disabled.find(tab);
    // A tab that was never entered in the map counts as enabled.
    return it != _disabled.end() && it->second;
}

void FuncsView::showListByType(int tab) {
    // Without a relic there is nothing to build a page for; the current tab and page stay as they
    // were.
    if (!_relic) return;
    _curTab = tab;
    if (_page) _page->removeFromParent();
    _page.reset();
    // The background changes only while a city scene is running; tab 1 has its own and the other
    // tabs share one.
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        city->showClipBg(tab == 1 ? kStrongBg : kPurifyBg, true);
    // A tab switch by the player has emptied the places; the base keeps an object then.
    const Json places = _addition->is_array() ? *_addition : Json::array();
    if (const auto* make = Pages::find(tab)) _page = (*make)(_relic, places);
    // Covers both a tab without a maker and a maker that returned nothing. The empty node keeps
    // _page usable for the tag and the child below.
    if (!_page) {
        platform::Log::info("holy: the tab {} has no page", tab);
        _page = platform::Node::create();
    }
    _page->setTag(kPageTag);
    addChild(_page, kFrameZ + 1);
}

void FuncsView::closeBtnClick() {
    // A false answer here calls off the return before anything has been left.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "HolyView"}});
}

void FuncsView::onExit() {
    (*_params)["selViewIndex"] = _curTab.value_or(1);
    Screen::onExit();
}

Json FuncsView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}, {"data", *_params}}; }

// Puts a relic's picture and a tap area on a holder. The button is added even when the picture
// cannot be made, and it covers the whole holder rather than just the picture. `tapped` is called
// unchecked, so it must hold a function.
void FuncsView::showRelic(const platform::NodePtr& holder, const std::string& image, const char* pictureName,
                          std::function<void()> tapped) {
    if (!holder) return;
    const platform::Size size = holder->getContentSize();
    if (auto picture = platform::Sprite::create(image)) {
        if (pictureName) picture->setName(pictureName);
        picture->setScale(1.2f);
        picture->setPosition(size.width / 2, size.height / 2);
        holder->addChild(picture);
    }
    auto tap = platform::ui::Button::create();
    tap->setName("btnRelic");
    tap->ignoreContentAdaptWithSize(false);
    tap->setContentSize(size);
    tap->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    tap->addClickEventListener([tapped = std::move(tapped)](platform::ui::Widget*) { tapped(); });
    holder->addChild(tap);
}

void FuncsView::leaveFrom(platform::Node& page) {
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(&page);
    // Works for a page that is a direct child of the host, as showListByType adds it; under any
    // other parent only the click sound is asked for.
    if (auto* host = dynamic_cast<FuncsView*>(page.getParent())) host->closeBtnClick();
}

}  // namespace holy
