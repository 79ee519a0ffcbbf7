/*
 * Builds a battle pet row from its layout and fills it from the record it is given. create makes
 * the node and binds the class to it; the first setData wires the select button and the icon, and
 * later calls just rewrite the parts. A tap finds the cell again through its node and works on the
 * battle pet held at that moment, so a refilled row acts for its new battle pet without new
 * listeners.
 */
#include "app/views/team/SelectBattlePetCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The constant exists for its initialiser, which registers the class under the name that create
// passes to setBaseClass.
const bool registered = [] {
    c_Base::registerClass("scene", SelectBattlePetCell::CLASS, [] { return std::make_shared<SelectBattlePetCell>(); });
    return true;
}();

std::shared_ptr<platform::ui::Text> label(const c_Base& view, const char* name) {
    return std::dynamic_pointer_cast<platform::ui::Text>(view.getUI(name));
}

}  // namespace

platform::ui::WidgetPtr SelectBattlePetCell::create() {
    auto root = platform::ui::LayoutReader::load(LAYOUT);
    if (!root) return nullptr;
    if (!c_Base::setBaseClass(root, "scene", CLASS)) return nullptr;
    // Touches pass through the row, so a drag that starts on it can still scroll the list; the
    // select button and the icon are set the same way.
    root->setSwallowTouches(false);
    return root;
}

SelectBattlePetCell* SelectBattlePetCell::of(const platform::Node* node) {
    return c_Base::viewOf<SelectBattlePetCell>(node);
}

// Runs once per cell: without the flag, each refill would add another icon node to the holder.
void SelectBattlePetCell::wire() {
    if (_wired) return;
    _wired = true;
    // The row outlives its passes through the list, so its buttons reach the cell by its
    // node, held weakly, instead of through the view's scope, which ends at each exit.
    std::weak_ptr<platform::Node> weak = self();
    if (auto button = part<platform::ui::Button>("btnArrow")) {
        button->setTitleText(texts::get(kTextSelect));
        button->setTitleFontSize(26);
        button->setSwallowTouches(false);
        button->addClickEventListener([weak](platform::ui::Widget*) {
            if (auto node = weak.lock())
                if (auto* cell = SelectBattlePetCell::of(node.get())) cell->onSelect();
        });
    }
    if (auto holder = getUI("icon")) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (icon) {
            // setData finds the icon by this name, so the two strings must stay the same.
            icon->setName("battlePetIcon");
            icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(icon);
            icon->setSwallowTouches(false);
            icon->setTouchEnabled(true);
            icon->addClickEventListener([weak](platform::ui::Widget*) {
                if (auto node = weak.lock())
                    if (auto* cell = SelectBattlePetCell::of(node.get())) cell->showPetInfoTips();
            });
        }
    }
}

// A null battle pet is stored as well and ends the fill: the texts stay as they were, but both
// taps do nothing, because their handlers check data first.
void SelectBattlePetCell::setData(std::shared_ptr<BattlePet> battlePet) {
    wire();
    data = std::move(battlePet);
    if (!data) return;
    const Json row = data->getBase() ? *data->getBase() : Json::object();
    if (auto icon = getUI("battlePetIcon"))
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItem(row, c_Icon::ShowNoName);
    setName(JsonField::textOr(row, "name", ""), JsonField::wholeOr(row, "quality", 0));
    setStarLevel(data->getStar());
    if (auto power = label(*this, "lbl4")) power->setString(lazy::intToString(static_cast<double>(data->getPower())));
    if (auto level = label(*this, "lbl2"))
        level->setString(texts::caption(kTextLevel) +
                         std::to_string(data->getLevel()));
    if (auto refine = label(*this, "lbl3"))
        refine->setString(texts::get(kTextRefine, data->getRefineLevel()));

    // Being assigned to a pet wins over standing in the formation: with getToPetID 7 and
    // getFormation 2 the row shows kAllyImage. A null state means idle, which hides the image and
    // leaves the button usable.
    const char* state = data->getToPetID() > 0 ? kAllyImage : data->getFormation() > 0 ? kFormationImage : nullptr;
    if (auto image = part<platform::ui::ImageView>("imgState")) {
        image->setVisible(state != nullptr);
        if (state) image->loadTexture(state);
    }
    if (auto button = part<platform::ui::Button>("btnArrow")) {
        // Enabled governs the taps and bright the look, so both are set, and set in both
        // directions for a reused row.
        button->setEnabled(state == nullptr);
        button->setBright(state == nullptr);
    }
}

void SelectBattlePetCell::setName(const std::string& name, int64_t quality) {
    auto lbl = label(*this, "lbl1");
    if (!lbl) return;
    lbl->setString(name);
    lbl->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    lbl->enableOutline({0, 0, 0, 255}, 1);
}

// With 3 stars, star1 to star3 are lit and star4 and star5 are dimmed; a count above kStars lights
// all five, and zero dims them all.
void SelectBattlePetCell::setStarLevel(int64_t stars) {
    for (int i = 1; i <= kStars; ++i)
        if (auto star = part<platform::ui::Button>("star" + std::to_string(i))) {
            star->setEnabled(i <= stars);
            star->setBright(i <= stars);
        }
}

void SelectBattlePetCell::showPetInfoTips() {
    if (!g_tipManager || !data) return;
    g_tipManager->showTipLayerWithParams(kInfoTip, Json{{"battlePetID", data->getID()}, {"hideBottom", true}});
}

// The callback may close the picker and destroy this cell with it, so it runs from local copies
// and no member is touched afterwards.
void SelectBattlePetCell::onSelect() {
    if (!data) return;
    auto callback = selectedCallback;
    auto keep = data;
    if (callback) callback(keep);
}
