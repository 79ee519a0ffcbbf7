/*
 * Keeps a card and, while it is unfolded, a drawer in one list cell. loadCard comes first, because
 * the helpers that fill or measure the card find its widgets through _card and do nothing without
 * it. The presence of _info is the only record of the drawer being open: layOut, part and
 * isOpenTaskInfo all go by it. The development entries are a copy held in _states, replaced as a
 * whole by readStates.
 */
#include "app/components/DrawerCell.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

// Starts as an empty array, so states() and state() can be asked before readStates has run.
DrawerCell::DrawerCell() : _states(std::make_unique<Json>(Json::array())) {}

// Defined here because unique_ptr needs the complete Json type to delete it.
DrawerCell::~DrawerCell() = default;

std::shared_ptr<platform::ui::Text> DrawerCell::textIn(const platform::NodePtr& root, const std::string& name) {
    return platform::ui::findPart<platform::ui::Text>(root, name, "DrawerCell");
}

bool DrawerCell::loadCard(const char* layout, std::initializer_list<const char*> outlined, const char* arrow) {
    setContentSize(platform::Size(kWidth, kHeight));
    _card = platform::ui::LayoutReader::load(layout);
    // The cell already has its closed size here, but _card stays null and the card helpers then
    // find nothing.
    if (!_card) return false;
    _card->setAnchorPoint(platform::Vec2(0, 0));
    addChild(_card, 1);
    for (const char* name : outlined)
        if (auto label = textIn(_card, name)) label->enableOutline({0, 0, 0, 255}, 1);
    if (auto button = platform::ui::findPart<platform::ui::Widget>(_card, arrow, kind())) {
        button->setZoomScale(kPressedScale);
        button->setPressedActionEnabled(true);
        // The list's click toggles the drawer; the arrow only lets the touch through.
        button->setSwallowTouches(false);
    }
    return true;
}

// Empties the old entries first, so a cell filled again with another object never shows the
// previous one's when the manager, the state or its "entries" array is missing.
void DrawerCell::readStates(const std::string& system, const SystemObject& object) {
    *_states = Json::array();
    if (!g_systemModelManager) return;
    if (auto s = g_systemModelManager->getSystemState(system, object))
        if (const Json* entries = platform::JsonField::find(*s, "entries"); entries && entries->is_array())
            *_states = *entries;
}

const Json* DrawerCell::state(int i) const {
    // With three entries, 1 to 3 give elements 0 to 2, while 0 and 4 give null. The test for i >=
    // 1 is needed, as 0 would pass the size test and index before the array. The pointer holds
    // only until the next readStates.
    return i >= 1 && static_cast<size_t>(i) <= _states->size() ? &(*_states)[i - 1] : nullptr;
}

void DrawerCell::fillIcon(const IconNames& names, int64_t quality, const std::string& code) const {
    if (!_card) return;
    // A code without a picture leaves the icon's present texture in place.
    if (auto icon = cardPart<platform::ui::ImageView>(names.icon))
        if (auto res = UIHelper::getIconResByCode(code, 2)) icon->loadTexture(*res);
    if (auto bottom = cardPart<platform::ui::ImageView>(names.bottom))
        bottom->loadTexture(UIHelper::getIconBottomRes(quality));
    if (auto frame = cardPart<platform::ui::Button>(names.frame)) {
        // One image serves all three button states, so the frame looks the same when pressed or
        // disabled.
        const std::string image = UIHelper::getIconBgResByQuality(quality);
        frame->loadTextures(image, image, image);
    }
}

void DrawerCell::addOwnerLabel(float width) {
    auto panel = cardPart("Panel_name_0");
    if (!panel) return;
    auto owner = platform::ui::Text::create("", "Arial", 20);
    owner->setName("lblOwner");
    owner->setAnchorPoint(platform::Vec2(0, 0));
    owner->setTextAreaSize(platform::Size(width, 0));
    owner->enableOutline({0, 0, 0, 255}, 1);
    panel->addChild(owner);
}

// Needs addOwnerLabel to have run, as the label is found by its name "lblOwner".
void DrawerCell::showOwner(int64_t ownerID, int textID) const {
    auto owner = part<platform::ui::Text>("lblOwner");
    if (!owner) return;
    // An owner id of 0 is not looked up; a pet that is not in the team counts as no owner and
    // hides the label.
    auto pet = ownerID != 0 && g_petManager ? g_petManager->getTeamPetByPetID(ownerID) : nullptr;
    owner->setVisible(static_cast<bool>(pet));
    const std::string petName = pet && pet->getBase() ? platform::JsonField::textOr(*pet->getBase(), "name", "") : "";
    owner->setString(pet ? texts::get(textID, petName) : std::string());
}

void DrawerCell::placeAfter(const platform::ui::Text& label, platform::ui::Text& value, float gap) {
    // Moves the value only to the right: with the label at 100, 80 wide and a gap of 10, a value
    // at 150 goes to 190 and one at 220 stays.
    value.setPositionX(std::max(value.getPositionX(), label.getPositionX() + label.getContentSize().width + gap));
}

bool DrawerCell::isTouchInRect(platform::Vec2 point) const {
    const platform::Vec2 local = convertToNodeSpace(point);
    // The content size includes the drawer while it is open, so a point on the drawer counts as on
    // the cell; the edges count too.
    const platform::Size size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool DrawerCell::isTouchAround(const std::string& name, platform::Vec2 point, float width, float height) const {
    auto node = cardPart(name);
    if (!node) return false;
    // The card holds the node: it stands higher by the drawer's height while that is open.
    const platform::Vec2 local = _card->convertToNodeSpace(point);
    const platform::Vec2 at = node->getPosition();
    // The box is centred on the node's position: at x 60 with a width of 100, x from 10 to 110 is
    // inside.
    return std::fabs(local.x - at.x) <= width / 2 && std::fabs(local.y - at.y) <= height / 2;
}

void DrawerCell::closeDrawer() {
    if (!_info) return;
    _info->removeFromParent();
    // Must be cleared before layOut, which reads _info to choose between the open and the closed
    // size.
    _info.reset();
    layOut();
}

void DrawerCell::layOut() { CellDrawer::layOut(*this, _card, static_cast<bool>(_info)); }
