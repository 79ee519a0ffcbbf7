/*
 * Puts up to three shops behind tabs on one PetShopView, switching the base's _type instead of
 * making a screen per shop. tabTypes decides which tabs the player gets, init makes their buttons
 * before the base opens the first shop, and selectTab moves to another. decorate then brings
 * buttons, currency bar and mark button in line with _current and _type; the base also calls it
 * after showing a record.
 */
#include "app/views/shop/NewShopView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/CityViewClass.h"
#include "app/views/ShopTop.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<NewShopView>();

// The shops of the tabs in their order, with their captions when the system table has none.
constexpr int64_t kTabShops[] = {SHOP_TYPE::kPetShop, SHOP_TYPE::kBattlePetShop, SHOP_TYPE::kAwakeShop};
// Runs parallel to kTabShops: an entry moved in one must be moved in the other.
constexpr int kTabTexts[] = {PetShopView::kTextPetShop, PetShopView::kTextBattlePetShop, PetShopView::kTextAwakeShop};

int64_t controlOf(const char* key) { return g_clientDB ? int64_t(g_clientDB->getCtrlNumber(key).value_or(0)) : 0; }

// Where the currency of a shop is earned: {view, data}.
Json obtainWayOf(int64_t type) {
    if (type == SHOP_TYPE::kAwakeShop)
        return Json{{"view", {{"folder", "bag"}, {"view", "BagView"}}}, {"data", {{"selViewIndex", 2}}}};
    if (type == SHOP_TYPE::kBattlePetShop)
        return Json{{"view", {{"folder", "mijing"}, {"view", "MiJingMainView"}}}, {"data", {{"index", 2}}}};
    return Json{{"view", {{"folder", "recycle"}, {"view", "RecycleSystemView"}}}, {"data", {{"selViewIndex", 1}}}};
}

}  // namespace

NewShopView::NewShopView() : PetShopView(kTabbed) { setName(VIEW); }
NewShopView::~NewShopView() = default;

// The system table's entries are matched to kTabShops by position, and a missing entry asks for no
// level. With levels 10, 30 and 20, a player at level 25 gets the pet shop and the awake shop.
std::vector<int64_t> NewShopView::tabTypes() {
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    Json entries = Json::array();
    if (g_systemModelManager)
        if (auto state = g_systemModelManager->getSystemState("newShop"))
            if (const Json* found = JsonField::find(*state, "entries"); found && found->is_array()) entries = *found;
    std::vector<int64_t> tabs;
    for (size_t i = 0; i < std::size(kTabShops); ++i) {
        const int64_t need = i < entries.size() ? JsonField::wholeOr(entries[i], "level", 0) : 0;
        if (level < need) continue;
        // A missing control number reads as 0 and hides the tab too.
        if (kTabShops[i] == SHOP_TYPE::kBattlePetShop && controlOf("is_open_animal_system") <= 0) continue;
        tabs.push_back(kTabShops[i]);
    }
    return tabs;
}

void NewShopView::init() {
    _tabs = tabTypes();
    std::vector<std::string> names;
    if (g_systemModelManager)
        if (auto found = g_systemModelManager->getSystemFuncsNames("newShop")) names = *found;
    auto row = part("nodeTabs");
    for (size_t i = 0; i < _tabs.size(); ++i) {
        // The captions cover all the shops while _tabs may have gaps, so the shop's own slot is
        // looked up. With only pet and awake tabs, the second button stands at 120 + 200 = 320 but
        // takes slot 2, not slot 1.
        size_t slot = 0;
        while (slot + 1 < std::size(kTabShops) && kTabShops[slot] != _tabs[i]) ++slot;
        auto button = platform::ui::Button::create(kTabNormal, kTabSelected);
        button->setName("tab" + std::to_string(i + 1));
        button->setTitleText(slot < names.size() ? names[slot] : texts::get(kTabTexts[slot]));
        button->setTitleFontSize(18);
        button->setPosition(platform::Vec2(kTabLeft + kTabStep * float(i), 25));
        const int index = int(i) + 1;
        button->addClickEventListener(whileAlive([this, index](platform::ui::Widget*) { selectTab(index); }));
        if (row) row->addChild(button);
        _tabButtons.push_back(button);
    }
    // The first tab's shop opens as the view is made.
    _type = _tabs.empty() ? SHOP_TYPE::kPetShop : _tabs.front();
    // The base opens _type at the end of its init, so _type has to be set before this call.
    PetShopView::init();
    _current = _tabs.empty() ? 0 : 1;
    // The base may have decorated while _current was still 0, or not at all if it is waiting for a
    // reply, so the first tab is marked here.
    decorate();
}

void NewShopView::receive(const Json& data) {
    const auto type = JsonField::wholeAt(data, "shopType");
    if (!type) return;
    for (size_t i = 0; i < _tabs.size(); ++i)
        if (_tabs[i] == *type) selectTab(int(i) + 1);
}

void NewShopView::selectTab(int index) {
    // With no tabs, every index is refused. The current tab is refused too, so it neither slides
    // in again nor sends a request.
    if (index < 1 || size_t(index) > _tabs.size() || index == _current) return;
    _current = index;
    _type = _tabs[size_t(index - 1)];
    // Needs the new _type, and runs before openShop so that the tab changes at once even when the
    // goods must wait for a reply.
    decorate();
    openShop(_type);
}

void NewShopView::decorate() {
    for (size_t i = 0; i < _tabButtons.size(); ++i) {
        const bool selected = int(i) + 1 == _current;
        _tabButtons[i]->loadTextureNormal(selected ? kTabSelected : kTabNormal);
        _tabButtons[i]->setTitleFontSize(selected ? 20 : 18);
        // The shop shown is the chosen tab's: only the others take a tap.
        _tabButtons[i]->setTouchEnabled(!selected);
    }
    if (top()) top()->setObtainWay(obtainWayOf(_type));
    // The base's init sets this button from _kind, which is the same for every tab; here the shop
    // in view decides.
    showMarkButton(_type == SHOP_TYPE::kAwakeShop);
}
