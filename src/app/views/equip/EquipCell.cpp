/*
 * Draws one piece of equipment as a list card and runs the drawer under it. create sets the
 * position and loads the card, setData stores the piece, reads its development entries and
 * repaints, and addTaskInfo opens the drawer whose buttons end in cmd. The drawer labels and cmd
 * consult the same entries, so what a label says and what its button does stay in step. onEnter
 * and onExit pair the registrations with the guide.
 */
#include "app/views/equip/EquipCell.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/components/CellDrawer.h"
#include "app/components/EffectText.h"
#include "app/tips/DragGuard.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kGuideArrow = "views.equip.EquipCell.btnArrow.";
constexpr const char* kGuideRefine = "view.equip.EquipCell.btn2";
constexpr float kIconWidth = 110, kIconHeight = 99;
constexpr float kLabelWidth = 160, kLabelHeight = 44;
constexpr float kOwnerWidth = 150;
constexpr float kAttrGap = 10;
constexpr float kStarScale = 0.3f, kStarStep = 16;
constexpr int kMaxStars = 5;
const platform::Color4B kFullColour(244, 67, 5, 255);

void flyMsg(const std::string& text, bool clear = false) {
    if (g_tipManager) g_tipManager->flyMsg(text, clear);
}

}  // namespace

// The position has to be set before the cell enters the stage, because onEnter builds the guide's
// key from it.
std::shared_ptr<EquipCell> EquipCell::create(int position) {
    auto cell = std::make_shared<EquipCell>();
    cell->setIndex(position);
    cell->build();
    return cell;
}

void EquipCell::build() {
    // When the card cannot be loaded the cell stays an empty shell: setData and onEnter both test
    // _card before they draw or register.
    if (!loadCard(kLayout, {"lblName", "lblLv", "lblType", "lblAttr", "lblAttr_1", "Label_17"}, "btnArrow")) return;
    // The icon opens the piece's information unless the finger dragged the list.
    if (auto icon = cardPart<platform::ui::Widget>("Button_iconBg_0"))
        DragGuard::watch(icon, [this](bool dragged) {
            // The piece is looked up at the time of the tap, so the tip follows the latest setData
            // and a tap before the first one does nothing.
            if (!dragged && _piece && g_tipManager) g_tipManager->showEquipInfoTip(_piece, 0, Json(), nullptr);
        });
    addOwnerLabel(kOwnerWidth);
}

void EquipCell::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    // A null piece is stored but leaves the old drawing in place.
    if (!_piece || !_card) return;
    // The entries must be read before the labels are refreshed at the end of this method, since
    // showTaskLabels takes them from state(i).
    readStates("equip", SystemObject{_piece->getBase(), _piece->getEnhance()});

    // A piece without a base row is drawn from an empty object: blank name, quality 6 and effect
    // 0.
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(quality));
    if (auto name = textIn(_card, "lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(colour);
    }
    fillIcon({"icon_0", "iconBg_0", "Button_iconBg_0"}, quality, JsonField::textOr(row, "code", ""));
    if (auto refine = textIn(_card, "Label_17")) refine->setString(texts::get(kTextRefine, _piece->getRefine()));
    if (auto badge = cardPart("Image_16")) badge->setVisible(_piece->getRefine() != 0);
    if (auto refine = cardPart("Label_17")) refine->setVisible(_piece->getRefine() != 0);
    if (auto lv = textIn(_card, "lblLv")) lv->setString(texts::get(kTextLevel, _piece->getEnhance()));
    const int64_t effect = JsonField::wholeOr(row, "effectType1", 0);
    if (auto type = textIn(_card, "lblType")) {
        type->setString("[" + EquipManager::getEquipTypeName(effect) + "]");
        type->setTextColor(colour);
    }
    if (auto attr = textIn(_card, "lblAttr")) attr->setString(EffectText::name(effect));
    if (auto value = textIn(_card, "lblAttr_1")) {
        // Effect 0 stands for no main attribute here, so its value is left blank instead of being
        // formatted.
        value->setString(effect == 0 ? std::string() : EffectText::signedValue(effect, _piece->getEffectValue()));
        if (auto attr = textIn(_card, "lblAttr")) placeAfter(*attr, *value, kAttrGap);
    }
    showOwner(_piece->getOwner(), kTextOwner);
    showStars();
    // An open drawer still shows the labels of the previous piece and has to be repainted too.
    if (_info) showTaskLabels();
}

// The row is found by its name and removed first, so repeated setData calls do not pile up stars
// and a piece with none loses the old row. Levels above kMaxStars draw five stars.
void EquipCell::showStars() {
    if (auto old = _card->getChildByName("stars")) old->removeFromParent();
    const int64_t stars = std::min<int64_t>(_piece->getStarLevel(), kMaxStars);
    if (stars <= 0) return;
    auto row = platform::Node::create();
    row->setName("stars");
    auto icon = cardPart("Button_iconBg_0");
    const platform::Vec2 at = icon ? icon->getPosition() : platform::Vec2(90, 88);
    row->setPosition(at.x, at.y + 38);
    for (int64_t k = 0; k < stars; ++k) {
        auto star = platform::Sprite::create(kStarImage);
        star->setScale(kStarScale);
        // Centres the row on its own origin: three stars stand at -16, 0 and 16, two at -8 and 8.
        star->setPositionX((static_cast<float>(k) - static_cast<float>(stars - 1) / 2) * kStarStep);
        row->addChild(star);
    }
    _card->addChild(row, 20);
}

void EquipCell::addTaskInfo(bool animate) {
    // _info doubles as the sign that the drawer is open, so a second call adds nothing.
    if (_info) return;
    const CellDrawer::Look look{kInfoLayout, "equip", kEntries, platform::Size(kLabelWidth, kLabelHeight)};
    _info = CellDrawer::open(*this, _card, look, animate, [this](int i, platform::ui::Button& button) {
        button.addClickEventListener([this, i](platform::ui::Widget*) {
            // A false answer from the scene manager drops the click before the guide or cmd sees
            // it.
            if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
            if (g_guideManager) g_guideManager->nextStep();
            cmd(i);
        });
        // Of the three buttons only refine is a guide target. Its key is shared by all cells, and
        // both removeTaskInfo and onExit give it back.
        if (i == 2 && g_guideManager) g_guideManager->register_(kGuideRefine, button.shared_from_this());
    });
    if (_info) showTaskLabels();
}

// Each label has three outcomes: a closed entry shows its message, an open one at its limit shows
// the "full" text, and an open one with room left shows nothing. A missing entry counts as closed
// with an empty message. Refine has no limit check, so its label is hidden whenever it is open.
void EquipCell::showTaskLabels() {
    if (!_info || !_piece) return;
    for (int i = 1; i <= kEntries; ++i) {
        auto label = textIn(_info, "lbl" + std::to_string(i));
        if (!label) continue;
        const Json* s = state(i);
        const bool open = s && s->value("open", false);
        label->setVisible(false);
        if (!open) {
            label->setVisible(true);
            label->setString(s ? JsonField::textOr(*s, "message", "") : "");
        } else if ((i == 1 && _piece->isEnhanceMax()) || (i == 3 && _piece->isMaxStarLevel())) {
            label->setVisible(true);
            label->setString(texts::get(kTextFull));
            label->setTextColor(kFullColour);
        }
    }
}

void EquipCell::removeTaskInfo() {
    if (!_info) return;
    // The key is given back before the drawer closes, so the guide does not go on pointing at a
    // button that is leaving.
    if (g_guideManager) g_guideManager->unregister(kGuideRefine);
    closeDrawer();
}

// Works through the refusals first and opens the development view only when none applies. Without
// a piece or an entry the call ends silently.
void EquipCell::cmd(int i) {
    if (!_piece) return;
    const Json* s = state(i);
    if (!s) return;
    if (!s->value("open", false)) {
        // Enhance and refine name the team level and the system they wait for. Star rise tells two
        // cases apart: with `can` false the piece cannot rise at all, otherwise, or when `can` is
        // absent, the message gives the level needed.
        if (i < 3)
            flyMsg(texts::get(kTextTeamLevel, JsonField::wholeOr(*s, "teamLv", 0), JsonField::textOr(*s, "sys", "")),
                   true);
        else if (!s->value("can", true))
            flyMsg(texts::get(kTextStarCannot));
        else
            // The opening level is the team level; the entry's own `level` is 0 for a piece.
            flyMsg(texts::get(kTextStarLevel, JsonField::wholeOr(*s, "teamLv", 0)));
        return;
    }
    if (i == 3 && _piece->isMaxStarLevel()) {
        flyMsg(texts::get(kTextStarFull));
        return;
    }
    // Full enhancement is refused without a message; the drawer label already shows the "full"
    // text.
    if (i == 1 && _piece->isEnhanceMax()) return;
    // The host reads the bag's record by the piece's server id.
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "equip"}, {"view", "FuncsView"}, {"footerStyle", "in"}},
                                      Json{{"selViewIndex", i}, {"data", _piece->getID()}});
}

bool EquipCell::isTouchInIconRect(platform::Vec2 point) const {
    return isTouchAround("Button_iconBg_0", point, kIconWidth, kIconHeight);
}

void EquipCell::onEnter() {
    BaseCell::onEnter();
    if (g_guideManager && _card)
        if (auto arrow = cardPart("btnArrow")) {
            // The position makes the key distinct per cell: the third one registers
            // "views.equip.EquipCell.btnArrow.3".
            g_guideManager->register_(kGuideArrow + std::to_string(_index), arrow);
            _registered = true;
        }
}

void EquipCell::onExit() {
    // The key is rebuilt from _index, so the index must not change while the cell is on stage. The
    // flag limits this to a key the cell registered itself.
    if (_registered && g_guideManager) g_guideManager->unregister(kGuideArrow + std::to_string(_index));
    _registered = false;
    if (_info && g_guideManager) g_guideManager->unregister(kGuideRefine);
    BaseCell::onExit();
}
