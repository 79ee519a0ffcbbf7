/*
 * Builds a relic's row from its card layout, fills it from the relic given to setData and unfolds
 * a drawer of three buttons. setData stores the relic and reads its entry states, which
 * showTaskLabels and onCmd later look up by entry number, so both do nothing useful before it has
 * run. `_info` is the drawer and at the same time the mark that it is open: layOut, setData and
 * addTaskInfo test it. Taps end in a change of view, a flying message or the information tip.
 */
#include "app/views/holy/HolyCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/components/EffectText.h"
#include "app/tips/DragGuard.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

constexpr float kIconWidth = 110, kIconHeight = 99;
constexpr float kLabelWidth = 160, kLabelHeight = 44;
constexpr float kOwnerWidth = 154;
constexpr float kAttrGap = 10;

void flyMsg(const std::string& text, bool clear = false) {
    if (g_tipManager) g_tipManager->flyMsg(text, clear);
}

}  // namespace

std::shared_ptr<HolyCell> HolyCell::create(int position) {
    auto cell = std::make_shared<HolyCell>();
    cell->setIndex(position);
    cell->build();
    return cell;
}

void HolyCell::build() {
    // When the layout can't be loaded the cell stays without a card, and setData then stops right
    // after storing the relic.
    if (!loadCard(kLayout, {"lblName", "lalTypeName", "lblLv", "lblAttr", "lblAttr_1", "lblAttr_0", "lblAttr_1_0", "Label_19"},
                  "btnArrow_"))
        return;
    // The icon opens the relic's information unless the finger dragged the list.
    if (auto icon = cardPart<platform::ui::Widget>("Button_iconBg_0"))
        DragGuard::watch(icon, [this](bool dragged) {
            if (!dragged) btnIconClick();
        });
    addOwnerLabel(kOwnerWidth);
}

bool HolyCell::isExpRelic() const {
    // A relic without a config row, or whose row has no expItem, counts as an ordinary one.
    return _holy && _holy->getBase() && JsonField::wholeOr(*_holy->getBase(), "expItem", 0) == 1;
}

// Can be called again for another relic: each text, badge and colour below is set anew, and an
// open drawer has its labels refreshed at the end.
void HolyCell::setData(std::shared_ptr<Holy> holy) {
    _holy = std::move(holy);
    if (!_holy || !_card) return;
    readStates("holy", SystemObject{_holy->getBase(), _holy->getEnhance()});

    const Json row = _holy->getBase() ? *_holy->getBase() : Json::object();
    // A row without a quality counts as 6. The one colour found here serves both the name and the
    // type.
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(quality));
    if (auto name = textIn(_card, "lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(colour);
    }
    if (auto type = textIn(_card, "lalTypeName")) {
        type->setString("[" + HolyManager::getHolyTypeName(JsonField::wholeOr(row, "type", 0)) + "]");
        type->setTextColor(colour);
    }
    fillIcon({"icon_0", "iconBg_0", "Button_iconBg_0"}, quality, JsonField::textOr(row, "code", ""));
    if (auto refine = textIn(_card, "Label_19")) refine->setString(std::to_string(_holy->getRefine()) + texts::get(kTextRefine));
    // The refine badge is a picture and a text; both disappear at refine 0, so no bare zero is
    // shown.
    for (const char* badge : {"Image_18", "Label_19"})
        if (auto node = cardPart(badge)) node->setVisible(_holy->getRefine() != 0);
    if (auto lv = textIn(_card, "lblLv")) lv->setString(std::to_string(_holy->getEnhance()) + texts::get(kTextLevel));
    const struct {
        const char *name, *value;
        int n;
    } lines[] = {{"lblAttr", "lblAttr_1", 1}, {"lblAttr_0", "lblAttr_1_0", 2}};
    // `n` picks both the config column and the relic's effect value: the second line reads
    // "effectType2" and asks for effect value 2. An effect of 0 or a missing column leaves the
    // value empty.
    for (const auto& line : lines) {
        const int64_t effect = JsonField::wholeOr(row, "effectType" + std::to_string(line.n), 0);
        auto attr = textIn(_card, line.name);
        if (attr) attr->setString(EffectText::name(effect));
        if (auto value = textIn(_card, line.value)) {
            value->setString(effect == 0 ? std::string()
                                         : EffectText::signedValue(effect, _holy->getEffectValue(std::nullopt, line.n)));
            if (attr) placeAfter(*attr, *value, kAttrGap);
        }
    }
    showOwner(_holy->getOwner(), kTextOwner);
    if (_info) showTaskLabels();
}

void HolyCell::layOut() {
    DrawerCell::layOut();
    // The arrow is flipped by a negative vertical scale while the drawer is open, so `_info` must
    // be up to date before layOut runs.
    if (auto arrow = cardPart("btnArrow_")) arrow->setScaleY(_info ? -1.0f : 1.0f);
}

void HolyCell::addTaskInfo(bool animate) {
    // An open drawer is kept as it is; a second one is never stacked on it.
    if (_info) return;
    // Three buttons: the two tabs, captioned with the entry names, and the robbing button.
    const CellDrawer::Look look{kInfoLayout, "holy", kEntries + 1, platform::Size(kLabelWidth, kLabelHeight)};
    _info = CellDrawer::open(*this, _card, look, animate, [this](int i, platform::ui::Button& button) {
        // Buttons count from 1, so with kEntries at 2, button 3 is the robbing one and buttons 1
        // and 2 go to onCmd with their own number.
        if (i > kEntries) button.setTitleText(texts::get(kTextRob));
        button.addClickEventListener([this, i](platform::ui::Widget*) {
            // A tap is dropped when the scene manager declines to raise its touch layer.
            if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
            if (i > kEntries)
                onGoto();
            else
                onCmd(i);
        });
    });
    // Runs after `_info` is assigned, because layOut reads it to turn the arrow.
    layOut();
    if (_info) showTaskLabels();
}

void HolyCell::showTaskLabels() {
    if (!_info || !_holy) return;
    for (int i = 1; i <= kEntries; ++i) {
        auto label = textIn(_info, "lbl" + std::to_string(i));
        if (!label) continue;
        const Json* s = state(i);
        const std::string sys = s ? JsonField::textOr(*s, "sys", "") : "";
        const bool open = s && s->value("open", false);
        // An experience relic shows its label on both entries, open or not. Otherwise the label
        // appears only over a closed entry, with that entry's message; an entry without a state
        // counts as closed and gets an empty text.
        label->setVisible(isExpRelic() || !open);
        if (isExpRelic())
            label->setString(texts::get(kTextExpRelic) + sys);
        else if (!open)
            label->setString(s ? JsonField::textOr(*s, "message", "") : "");
    }
}

void HolyCell::removeTaskInfo() { closeDrawer(); }

void HolyCell::onCmd(int i) {
    if (!_holy) return;
    const Json* s = state(i);
    if (!s) return;
    const std::string sys = JsonField::textOr(*s, "sys", "");
    // A closed entry only explains itself and never changes the view. The experience relic is
    // tested first, so its message wins over the one that names the team level.
    if (!s->value("open", false)) {
        if (isExpRelic())
            flyMsg(texts::get(kTextExpClosed, sys), true);
        else
            flyMsg(texts::get(kTextTeamLevel, JsonField::wholeOr(*s, "teamLv", 0), sys), true);
        return;
    }
    // The host reads the relic by its server id.
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "holy"}, {"footerStyle", "in"}, {"view", "FuncsView"}},
                                      Json{{"selViewIndex", i}, {"data", _holy->getID()}});
}

void HolyCell::onGoto() {
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "holy"}, {"footerStyle", "in"}, {"view", "RobHolyView"}});
}

void HolyCell::btnIconClick() {
    if (!_holy) return;
    // The list is told before the tip opens, so it can note where this cell stands on the screen.
    // It is held weakly, and a list that is gone or is no Delegate is passed over while the tip
    // still opens.
    if (auto list = _list.lock())
        if (auto* delegate = dynamic_cast<Delegate*>(list.get())) delegate->setSelCellState(_holy->getID());
    if (g_tipManager) g_tipManager->showHolyInfoTip(_holy, 0, Json());
}

bool HolyCell::isTouchInIconRect(platform::Vec2 point) const {
    return isTouchAround("Button_iconBg_0", point, kIconWidth, kIconHeight);
}

}  // namespace holy
