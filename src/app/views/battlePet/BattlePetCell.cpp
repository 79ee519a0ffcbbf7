/*
 * Shows one battle pet as a list row: build loads the card once, setData fills it from the record,
 * and addTaskInfo later opens the drawer with the growth buttons. Both setData and addTaskInfo
 * finish with showCaps, so the cap marks come out right whichever runs first. After onEnter,
 * formation replies change the state mark directly, without reading the record's formation state.
 * A button in the drawer ends in cmd, which either explains a refusal or changes to the growth
 * host.
 */
#include "app/views/battlePet/BattlePetCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/components/CellDrawer.h"
#include "app/utility/lazy.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "engine/Context.h"
#include "managers/BattlePetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The card layout is narrower than the row: it stands centred on it.
constexpr float kCardX = 20, kCardY = 13;
constexpr float kLabelWidth = 160, kLabelHeight = 44;
const platform::Color4B kCapColour(244, 67, 5, 255);

void flyMsg(int id) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(id));
}

}  // namespace

std::shared_ptr<BattlePetCell> BattlePetCell::create(int position) {
    auto cell = std::make_shared<BattlePetCell>();
    cell->setIndex(position);
    cell->build();
    return cell;
}

void BattlePetCell::build() {
    setContentSize(platform::Size(CellDrawer::kWidth, CellDrawer::kHeight));
    auto layout = platform::ui::LayoutReader::load(kLayout);
    // Without the layout the row has its size but no card, and setData then does no more than
    // store the record.
    if (!layout) return;
    // The layout hangs below this node rather than on the row itself, since addTaskInfo hands the
    // card to the drawer separately from the row.
    _card = platform::Node::create();
    _card->setContentSize(platform::Size(CellDrawer::kWidth, CellDrawer::kHeight));
    layout->setAnchorPoint(platform::Vec2(0, 0));
    layout->setPosition(kCardX, kCardY);
    _card->addChild(layout);
    addChild(_card, 1);
    for (const char* name : {"lbl2", "lbl3", "lbl4"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 1);
    if (auto arrow = part<platform::ui::Widget>("btnArrow")) {
        arrow->setPressedActionEnabled(true);
        // The list's click opens and closes the row; the arrow lets the touch through.
        arrow->setSwallowTouches(false);
    }
    if (auto holder = part("icon")) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (icon) {
            // setData finds the icon again under this name, so the two strings must stay the same.
            icon->setName("battlePetIcon");
            icon->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get()))
                view->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) { showInfoTip(); }));
        }
    }
}

void BattlePetCell::setData(std::shared_ptr<BattlePet> battlePet) {
    _battlePet = std::move(battlePet);
    // The record is stored before this check. A null one therefore makes cmd and showInfoTip do
    // nothing, while the card keeps whatever it showed last.
    if (!_battlePet || !_card) return;
    // A battle pet without a base row is drawn from an empty object: no name, and the colour of
    // quality 6.
    const Json row = _battlePet->getBase() ? *_battlePet->getBase() : Json::object();
    if (auto icon = part("battlePetIcon"))
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItem(row, c_Icon::ShowNoName);
    if (auto name = part<platform::ui::Text>("lbl1")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
        name->enableOutline({0, 0, 0, 255}, 1);
    }
    if (auto level = part<platform::ui::Text>("lbl2"))
        level->setString(texts::caption(kTextLevel) + std::to_string(_battlePet->getLevel()));
    if (auto refine = part<platform::ui::Text>("lbl3")) refine->setString(texts::get(kTextRefine, _battlePet->getRefineLevel()));
    if (auto power = part<platform::ui::Text>("lbl4"))
        power->setString(lazy::intToString(static_cast<double>(_battlePet->getPower())));
    for (int i = 1; i <= kStars; ++i)
        if (auto star = part<platform::ui::Widget>("star" + std::to_string(i))) {
            // With a star level of 3, stars 1 to 3 are lit and stars 4 and 5 are dim. Both flags
            // are written on each call, so a reused row does not keep the stars of its last battle
            // pet.
            star->setEnabled(i <= _battlePet->getStar());
            star->setBright(i <= _battlePet->getStar());
        }
    showState();
    showCaps();
}

void BattlePetCell::showState() {
    auto image = part<platform::ui::ImageView>("imgState");
    if (!image || !_battlePet) return;
    // The formation outranks the ally state: a battle pet with both shows only the formation mark,
    // and one with neither hides the image.
    const char* state = _battlePet->getFormation() > 0 ? kFormationImage
                        : _battlePet->getToPetID() > 0 ? kAllyImage
                                                       : nullptr;
    image->setVisible(state != nullptr);
    if (state) image->loadTexture(state);
}

// The reply is sent to each listening row, which compares the ids with its own. When 7 joins in
// the place of 4, the row of 7 shows the mark through battlePetID, the row of 4 hides it through
// origID, and the others stay as they are. A leave reply is matched by battlePetID alone.
void BattlePetCell::onFormationReply(const Json& event, bool joined) {
    if (!_battlePet) return;
    // value returns a copy, and the const reference keeps it alive to the end of the function. It
    // works only on a JSON object, so both the event and its data must be objects; absent data
    // becomes an empty one.
    const Json& data = event.value("data", Json::object());
    const auto id = _battlePet->getID();
    auto image = part<platform::ui::ImageView>("imgState");
    if (!image) return;
    if (JsonField::whole(data.value("battlePetID", Json())) == id) {
        if (joined) {
            image->loadTexture(kFormationImage);
            image->setVisible(true);
        } else {
            image->setVisible(false);
        }
    } else if (joined && JsonField::whole(data.value("origID", Json())) == id) {
        image->setVisible(false);
    }
}

void BattlePetCell::addTaskInfo(bool animate) {
    // With a drawer already there, a second call leaves it in place instead of opening another on
    // top.
    if (_info) return;
    const CellDrawer::Look look{kInfoLayout, "battlePetFuncs", 3, platform::Size(kLabelWidth, kLabelHeight)};
    // The button's number goes unchanged to cmd, where it picks the cap to check and then the
    // host's tab. The buttons must therefore keep the order level, star, refine.
    _info = CellDrawer::open(*this, _card, look, animate, [this](int i, platform::ui::Button& button) {
        button.addClickEventListener([this, i](platform::ui::Widget*) { cmd(i); });
    });
    showCaps();
}

// Needs the drawer, the record and the manager together, so setData can call it on a closed row
// without effect.
void BattlePetCell::showCaps() {
    if (!_info || !_battlePet || !g_battlePetManager) return;
    // Indexed by i - 1 below, in the same order as the drawer's buttons.
    const bool caps[] = {_battlePet->getLevel() >= g_battlePetManager->max_level,
                         _battlePet->getStar() >= g_battlePetManager->max_star_level,
                         _battlePet->getRefineLevel() >= g_battlePetManager->max_refine_level};
    for (int i = 1; i <= 3; ++i)
        if (auto label = platform::ui::findPart<platform::ui::Text>(_info, "lbl" + std::to_string(i), kind())) {
            label->setVisible(caps[i - 1]);
            label->setString(texts::get(i == 1 ? kTextLevelCap : i == 2 ? kTextStarCap : kTextRefineCap));
            label->setTextColor(kCapColour);
        }
}

void BattlePetCell::removeTaskInfo() { closeDrawer(); }

void BattlePetCell::cmd(int i) {
    if (!_battlePet || !g_battlePetManager) return;
    // The level's own cap is tested before the player's level, so a battle pet at both limits gets
    // the cap message.
    if (i == 1 && _battlePet->getLevel() >= g_battlePetManager->max_level) return flyMsg(kTextLevelCap);
    // Reaching the player's level is enough to refuse: a battle pet of level 40 is turned away for
    // a player of level 40 and let through for one of level 41. Without a self model this test is
    // skipped.
    if (i == 1 && g_selfModel && _battlePet->getLevel() >= g_selfModel->getLevel()) return flyMsg(kTextPlayerLevel);
    if (i == 2 && _battlePet->getStar() >= g_battlePetManager->max_star_level) return flyMsg(kTextStarCap);
    if (i == 3 && _battlePet->getRefineLevel() >= g_battlePetManager->max_refine_level) return flyMsg(kTextRefineCap);
    // The host finds the record in the roster by the battle pet's server id.
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kHostSystem, Json{{"selViewIndex", i}, {"data", _battlePet->getID()}});
}

void BattlePetCell::showInfoTip() {
    if (g_tipManager && _battlePet) g_tipManager->showTipLayerWithParams(kInfoTip, Json{{"battlePetID", _battlePet->getID()}});
}

void BattlePetCell::onEnter() {
    BaseCell::onEnter();
    if (!g_gameContext) return;
    // The lambdas hold a bare `this`, hence the whileAlive around them. Before the row enters the
    // stage it hears no replies, and its mark then comes from setData alone.
    keep(g_gameContext->addEvt("BattlePetjoinFormation", whileAlive([this](Json& event) { onFormationReply(event, true); })));
    keep(g_gameContext->addEvt("BattlePetleaveFormation", whileAlive([this](Json& event) { onFormationReply(event, false); })));
}
