/*
 * Fills one row widget from a pet and reports a tap on its exchange button through the delegate.
 * create loads the layout and attaches this class to it, then setData draws the pet and takes the
 * place and cell from it. Afterwards setPos and setCell change these two without touching the pet,
 * while setSelect and resetBtn switch the button between its looks.
 */
#include "app/views/team/ExchangePetCell.h"

#include <nlohmann/json.hpp>

#include "app/components/UINumberSprite.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::JsonField;

namespace {

const bool registered = [] {
    c_Base::registerClass("scene", ExchangePetCell::CLASS, [] { return std::make_shared<ExchangePetCell>(); });
    return true;
}();

std::shared_ptr<platform::ui::Text> label(const c_Base& view, const char* name) {
    return std::dynamic_pointer_cast<platform::ui::Text>(view.getUI(name));
}

}  // namespace

// Returns null when the layout cannot be loaded or the class cannot be attached. The root lets
// touches through, so a list around the row can still scroll.
platform::ui::WidgetPtr ExchangePetCell::create() {
    auto root = platform::ui::LayoutReader::load(LAYOUT);
    if (!root) return nullptr;
    if (!c_Base::setBaseClass(root, "scene", CLASS)) return nullptr;
    root->setSwallowTouches(false);
    return root;
}

ExchangePetCell* ExchangePetCell::of(const platform::Node* node) { return c_Base::viewOf<ExchangePetCell>(node); }

// 0 stands for a row without a pet.
int64_t ExchangePetCell::getPetID() const { return _data ? _data->getID() : 0; }

// May be called again to reuse the row. A null pet is stored, but the widgets keep what they
// showed.
void ExchangePetCell::setData(std::shared_ptr<Pet> pet) {
    _data = std::move(pet);
    if (!_data) return;
    const platform::Json row = _data->getBase() ? *_data->getBase() : platform::Json::object();
    auto name = label(*this, "name");
    if (name) name->setString(JsonField::textOr(row, "name", ""));
    if (g_uiHelper) {
        if (auto icon = getUI("icon"); icon && icon->getParent())
            g_uiHelper->setScale9SpriteIconTextrue(icon, icon->getParent()->shared_from_this(), JsonField::textOr(row, "code", ""));
        if (auto frame = getUI("iconBg"); frame && frame->getParent())
            g_uiHelper->setScale9SpriteQualityTextrue(frame, frame->getParent()->shared_from_this(), _data->getQuality());
        g_uiHelper->showQuality(part<platform::Sprite>("m_sQualitySprite"), _data->getQuality());
    }
    if (auto lv = label(*this, "lv")) lv->setString("Lv." + std::to_string(_data->getLevel()));
    if (auto panel = getUI("Panel_battlePower")) {
        // Without this, a second call would stack new digits on the old ones.
        panel->removeAllChildren();
        auto digits = UINumberSprite::create(std::to_string(_data->getPower()), kNumberSheet, 32, 32);
        digits->setPosition(0, 5);
        panel->addChild(digits, 100);
    }
    if (auto evolve = label(*this, "evolveLv")) {
        evolve->setVisible(_data->getEvolve() > 0);
        evolve->setString("+" + std::to_string(_data->getEvolve()));
        // Needs the name's text to be set already, as its width places the mark: a name at x 100
        // and 80 wide puts it at 185.
        if (name) evolve->setPositionX(name->getPositionX() + name->getContentSize().width + 5);
    }
    setPos(_data->getTeamPos());
    _cell = _data->getBattlePos();
    for (const char* part : {"Button_iconBg", "btn_exchange"})
        if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(getUI(part))) button->setSwallowTouches(false);
    if (auto button = part<platform::ui::Button>("btn_exchange"))
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            // The place is read at the moment of the tap, so after a setPos the button reports the
            // new one.
            if (_delegate) _delegate(_posIndex);
        }));
    resetBtn();
}

void ExchangePetCell::setPos(int64_t slot) {
    _posIndex = slot;
    if (auto pos = label(*this, "pos")) pos->setString(std::to_string(slot));
}

// Once a row is selected it hides its own button, and the others get the exchange look and title.
// resetBtn leaves this mode.
void ExchangePetCell::setSelect(bool selected) {
    _isSelect = selected;
    auto button = part<platform::ui::Button>("btn_exchange");
    if (!button) return;
    button->setVisible(!selected);
    if (selected) return;
    button->loadTextures(kSelectNormal, kSelectDown, "");
    button->setTitleText(texts::get(kTextExchange));
    button->setTitleFontSize(36);
}

// The state before a choice: no row is marked and the button is visible with the select title.
// setData ends here, so a refilled row loses its selection.
void ExchangePetCell::resetBtn() {
    _isSelect = false;
    auto button = part<platform::ui::Button>("btn_exchange");
    if (!button) return;
    button->setVisible(true);
    button->loadTextures(kResetNormal, kResetDown, "");
    button->setTitleText(texts::get(kTextSelect));
    button->setTitleFontSize(36);
}
