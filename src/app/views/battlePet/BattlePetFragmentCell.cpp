/*
 * Draws one fragment row and starts the two actions it offers. init() does the work that is needed
 * once, such as fixed texts, click handlers and the icon node; setData() stores a fragment and
 * updateView() redraws whatever depends on it. Composing runs from onCompose() through the dialog
 * to summon(), whose reply fetches the fragment again and redraws. onObtain() opens the panel of
 * sources instead.
 */
#include "app/views/battlePet/BattlePetFragmentCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/layer/l_ObtainWay.h"
#include "app/views/battlePet/BattlePetCompose.h"
#include "config/Texts.h"
#include "data/BattlePetFragment.h"
#include "managers/BattlePetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Colour of the held/needed count when the fragments suffice for a battle pet.
const platform::Color4B kEnough(99, 221, 0, 255);
// Colour of the same count when they don't.
const platform::Color4B kShort(240, 221, 188, 255);

}  // namespace

BattlePetFragmentCell::BattlePetFragmentCell(int position) { setIndex(position); }

void BattlePetFragmentCell::init() {
    // The list lays its cells out by the cell's own size, not the layout's.
    setContentSize(platform::Size(kWidth, kHeight));
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    const std::pair<const char*, int> fixed[] = {{"lbl2", kTextStones}, {"lbl4", kTextShort}, {"lbl5", kTextFormation}};
    for (const auto& [name, id] : fixed)
        setText(name, texts::get(id));
    for (const char* name : {"lbl1", "lbl2", "lbl3", "lbl4", "lbl5"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 1);
    if (auto compose = part<platform::ui::Button>("btnCompose")) {
        compose->setTitleText(texts::get(kTextCompose));
        compose->setPressedActionEnabled(true);
        compose->addClickEventListener([this](platform::ui::Widget*) { onCompose(); });
    }
    if (auto get = part<platform::ui::Button>("btnGet")) {
        get->setPressedActionEnabled(true);
        get->addClickEventListener([this](platform::ui::Widget*) { onObtain(); });
    }
    // The icon is created once and named "fragmentIcon", the name by which updateView() finds it
    // to set the item. It is placed at the middle of its holder.
    if (auto holder = part("icon")) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (icon) {
            icon->setName("fragmentIcon");
            icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get()))
                view->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) { onObtain(); }));
        }
    }
}

void BattlePetFragmentCell::setData(std::shared_ptr<BattlePetFragment> fragment) {
    _fragment = std::move(fragment);
    updateView();
}

// Can be called repeatedly, as it sets text, colour and visibility on existing nodes and adds
// none. With no fragment or no layout it returns and leaves the nodes as they are.
void BattlePetFragmentCell::updateView() {
    if (!_fragment || !hasLayout()) return;
    // A fragment without a base row is drawn from an empty object, so the reads below take their
    // defaults: an empty kind name, quality 6 and a cost of 0.
    const Json row = _fragment->getBase() ? *_fragment->getBase() : Json::object();
    if (auto icon = part("fragmentIcon"))
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(_fragment->getID(), c_Icon::ShowNoName);
    if (auto name = part<platform::ui::Text>("lbl1")) {
        name->setString(JsonField::textOr(row, "name", "") + texts::get(kTextFragment));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
    }
    // This one result drives the count's colour and the choice between the compose button and the
    // obtain button with its line, so they can't disagree. With a cost of 10, holding 12 shows
    // "12/10" in kEnough with compose, and holding 7 shows "7/10" in kShort with obtain.
    const bool composable = BattlePetManager::isComposable(*_fragment);
    if (auto count = part<platform::ui::Text>("lbl3")) {
        // A negative count is shown as 0.
        count->setString(std::to_string(std::max<int64_t>(0, _fragment->getCount())) + "/" +
                         std::to_string(JsonField::wholeOr(row, "fragmentNum", 0)));
        count->setTextColor(composable ? kEnough : kShort);
    }
    show("lbl4", !composable);
    show("btnCompose", composable);
    show("btnGet", !composable);
    show("lbl5", g_battlePetManager && g_battlePetManager->isFragmentFormation(_fragment->getID()));
}

void BattlePetFragmentCell::onObtain() {
    if (!_fragment || !g_sceneManager) return;
    auto tips = g_sceneManager->getTipsLayer();
    auto panel = tips ? g_sceneManager->showCCSView("l_ObtainWay", tips) : nullptr;
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(_fragment->getID());
}

void BattlePetFragmentCell::onCompose() {
    // The amount is checked again at the click, because the button's visibility dates from the
    // last updateView() and the count may have changed since.
    if (!_fragment || !g_tipManager || !BattlePetManager::isComposable(*_fragment)) return;
    // The dialog is added to the tip manager, not to this cell, so it may outlive the cell;
    // whileAlive guards the callback that uses this.
    auto dialog = std::make_shared<BattlePetCompose>(
        _fragment, whileAlive([this](int64_t number) { summon(number); }));
    g_tipManager->addChild(dialog);
}

void BattlePetFragmentCell::summon(int64_t number) {
    if (!_fragment || !g_svrManager || number < 1) return;
    // The id is copied so that the reply can look up the kind it was sent for without relying on
    // the record held at that time. The reply's own contents are not read here; the new state
    // comes from the manager.
    const int64_t id = _fragment->getID();
    g_svrManager->s_httpRequest("BattlePetsummon", whileAlive([this, id](const Json&, const std::string&) {
                                    if (g_battlePetManager) _fragment = g_battlePetManager->getBattlePetFragment(id);
                                    updateView();
                                }),
                                Json{{"fragmentID", id}, {"num", number}});
}

// The point is converted to the cell's own space and compared with the size set in init(). All
// four edges count as inside: x 0 and x 640 both hit.
bool BattlePetFragmentCell::isTouchInRect(platform::Vec2 point) const {
    const platform::Vec2 local = convertToNodeSpace(point);
    const platform::Size size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
