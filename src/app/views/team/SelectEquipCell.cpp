/*
 * Draws one row for a piece of gear and reports its selection as an event. setData reads the
 * equipment into a Shown; show writes that to the layout's parts and keeps the record with its id,
 * row id and owner, from which the button and the tutorial target work later. The data must
 * therefore be set before the node enters the scene, or that entry registers no target. Event name
 * and tutorial prefix are virtual, so a derived row can reuse the rest.
 */
#include "app/views/team/SelectEquipCell.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "engine/TextFormat.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    c_Base::registerClass("scene", SelectEquipCell::CLASS, [] { return std::make_shared<SelectEquipCell>(); });
    return true;
}();


std::shared_ptr<platform::ui::Text> label(const c_Base& view, const char* name) {
    return std::dynamic_pointer_cast<platform::ui::Text>(view.getUI(name));
}

// A label the layout lacks is skipped. Visibility is set on each call, so a label hidden by one
// fill comes back with the next that wants it.
void write(const c_Base& view, const char* name, const std::string& value, bool visible = true) {
    auto part = label(view, name);
    if (!part) return;
    part->setString(value);
    part->setVisible(visible);
    part->enableOutline({0, 0, 0, 255}, 1);
}

}  // namespace

// A derived row passes its own class name and gets the same layout bound to its class.
platform::ui::WidgetPtr SelectEquipCell::create(const char* className) {
    auto root = platform::ui::LayoutReader::load(LAYOUT);
    if (!root) return nullptr;
    if (!c_Base::setBaseClass(root, "scene", className)) return nullptr;
    root->setSwallowTouches(false);
    return root;
}

SelectEquipCell* SelectEquipCell::of(const platform::Node* node) { return c_Base::viewOf<SelectEquipCell>(node); }

const char* SelectEquipCell::eventName() const { return TEAM_MSG::EQUIPEQUIP; }

// Where descPercent is 1 the value counts hundredths of a percent: 1250 becomes "12.5%". Other
// types, and a type without a row, get the plain number.
std::string SelectEquipCell::effectText(int64_t type, double value) {
    std::optional<Json> row = g_clientDB ? g_clientDB->getBaseVoById("effecttype", type) : std::nullopt;
    if (row && JsonField::wholeOr(*row, "descPercent", 0) == 1) return fmt::format("{:.1f}%", value / 100);
    return TextFormat::numberText(value);
}

// Stars and effects stay at their defaults here; the caller adds them. Without a table row the
// texts are empty and the quality is 0.
SelectEquipCell::Shown SelectEquipCell::shownOf(const GearData& gear, std::string typeName) {
    const Json row = gear.getBase() ? *gear.getBase() : Json::object();
    Shown shown;
    shown.id = gear.getID();
    shown.rowID = gear.getConfigID();
    shown.quality = JsonField::wholeOr(row, "quality", 0);
    shown.enhance = gear.getEnhance();
    shown.refine = gear.getRefine();
    shown.owner = gear.getOwner();
    shown.mark = gear.getPreActive();
    shown.name = JsonField::textOr(row, "name", "");
    shown.code = JsonField::textOr(row, "code", "");
    shown.typeName = std::move(typeName);
    return shown;
}

void SelectEquipCell::setData(std::shared_ptr<Equip> equip) {
    if (!equip) return;
    const Json row = equip->getBase() ? *equip->getBase() : Json::object();
    Shown shown = shownOf(*equip, EquipManager::getEquipTypeName(JsonField::wholeOr(row, "type", 0)));
    shown.stars = equip->getStarLevel();
    // Type 0 means the piece has no effect, and effect1 stays empty, which makes show blank that
    // line.
    if (const int64_t type = JsonField::wholeOr(row, "effectType1", 0)) shown.effect1 = {{type, equip->getEffectValue()}};
    show(equip, shown);
}

// Writes all parts from one Shown, whichever kind of gear it was read from. The id, row id and
// owner are copied out because BaseData is kept as a plain record and the later handlers need no
// cast.
void SelectEquipCell::show(std::shared_ptr<BaseData> record, const Shown& shown) {
    _record = std::move(record);
    _id = shown.id;
    _rowID = shown.rowID;
    _owner = shown.owner;
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(shown.quality));
    write(*this, "name", shown.name);
    write(*this, "Text_53", "[" + shown.typeName + "]");
    for (const char* part : {"name", "Text_53"})
        if (auto l = label(*this, part)) l->setTextColor(colour);
    // The type stands 6 units after the name, so this must follow the writing of the name, whose
    // width depends on its text: a name at x 100 that is 80 wide puts the type at 186.
    if (auto name = label(*this, "name"))
        if (auto type = label(*this, "Text_53")) type->setPositionX(name->getPositionX() + name->getContentSize().width + 6);
    write(*this, "gradeLabel", "", false);
    if (g_uiHelper) {
        g_uiHelper->iconSetTextrueByCode(part<platform::Sprite>("icon"), shown.code);
        g_uiHelper->iconBgSetTextrueByCode(part<platform::Sprite>("iconBg"), shown.quality);
    }
    write(*this, "lv", texts::get(kTextEnhance, shown.enhance));

    auto button = part<platform::ui::Button>("btn_right");
    if (auto panel = getUI("panel")) {
        // Cleared first, so a refill neither stacks wearer lines nor leaves one on a piece that
        // nobody wears.
        panel->removeAllChildren();
        if (shown.owner > 0) {
            // The wearer is named only when it is a team or standby pet; another wearer
            // leaves the line empty, and the piece stays unselectable either way.
            std::string wearer;
            if (g_petManager)
                if (auto pet = g_petManager->getTeamPetByPetID(shown.owner); pet && pet->getBase())
                    wearer = JsonField::textOr(*pet->getBase(), "name", "");
            auto line = platform::ui::Text::create(wearer.empty() || !g_clientDB ? std::string()
                                                                                   : g_clientDB->getTextByID(kTextWearer, wearer),
                                                   "", 20);
            line->setName("wearer");
            line->setTextAreaSize(platform::Size(154, 0));
            line->setAnchorPoint({0, 0.5f});
            line->setPosition(0, panel->getContentSize().height / 2);
            panel->addChild(line);
        }
    }
    if (button) {
        button->setTitleText(texts::get(kTextSelect));
        button->setSwallowTouches(false);
        // Nothing in show turns the button on again, so a cell that once showed a worn piece must
        // not be refilled with a free one; the picker's fillRow makes a new cell each time.
        if (shown.owner > 0) {
            button->loadTextures(kDisabledImage, kDisabledImage, "");
            button->setTouchEnabled(false);
        }
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { btnClick(); }));
    }

    // A missing effect blanks both its labels instead of leaving old text. Equipment sets just
    // effect1, so its second line comes out empty.
    auto effectLine = [this](const char* labelName, const char* valueName,
                             const std::optional<std::pair<int64_t, double>>& effect) {
        if (!effect) {
            write(*this, labelName, "");
            write(*this, valueName, "");
            return;
        }
        write(*this, labelName, g_clientDB ? g_clientDB->getEffectTypeStr(effect->first).value_or("") : std::string());
        write(*this, valueName, "+" + effectText(effect->first, effect->second));
    };
    effectLine("propertyLabel", "propertyValue", shown.effect1);
    effectLine("propertyLabel2", "propertyValue2", shown.effect2);

    // Refine text and its mark appear together from level 1 on; the fate line likewise needs a
    // mark above 0.
    const bool refined = shown.refine > 0;
    write(*this, "jinglianValue", refined && g_clientDB ? g_clientDB->getTextByID(kTextRefine, shown.refine) : std::string(),
          refined);
    if (auto mark = getUI("jinglianSprite")) mark->setVisible(refined);
    write(*this, "activeExplainLabel", texts::get(kTextFate) + std::to_string(shown.mark), shown.mark > 0);

    // getChildByTag gives one star at a time, so the loop runs until none is left; the button's
    // other children lack the tag and stay.
    if (auto iconButton = getUI("Button_iconBg")) {
        while (auto old = iconButton->getChildByTag(kStarTag)) old->removeFromParent();
        const float centre = iconButton->getContentSize().width / 2;
        for (int64_t i = 0; i < shown.stars; ++i) {
            auto star = platform::Sprite::create(kStarImage);
            star->setScale(kStarScale);
            star->setTag(kStarTag);
            // Centres the row of stars: three stand at -20, 0 and 20 from the middle, two at -10
            // and 10. The division is done in floats, since whole numbers would lose the half step
            // of an even count.
            star->setPosition(centre + (static_cast<float>(i) - static_cast<float>(shown.stars - 1) / 2) * kStarSpacing, 12);
            iconButton->addChild(star, 5);
        }
    }
}

// The order matters: when showTouchSwallowLayer returns false, the tap ends before the tutorial
// moves on or an event goes out. The owner is checked here as well, because the greyed button
// stops taps but not a direct call.
void SelectEquipCell::btnClick() {
    if (!_record) return;
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (_owner > 0 || !g_gameContext) return;
    // The event carries the id and not the record, so the receiver has to look the piece up.
    g_gameContext->dispatchEvt(Json{{"name", eventName()}, {"param", {{"data", _id}}}});
}

// The target's key ends in the config id, so row id 3001 gives "views.team.SelectEquipCell.3001"
// whatever id the piece itself has. The flag keeps a second enter from registering again.
void SelectEquipCell::onNodeEnter(platform::Node& node) {
    c_Base::onNodeEnter(node);
    if (!g_guideManager || !_record || _registered) return;
    g_guideManager->register_(guidePrefix() + std::to_string(_rowID), getUI("btn_right"));
    _registered = true;
}

// The key is built anew from _rowID, so the cell must keep its record between enter and exit;
// otherwise the entry made on enter would not be the one removed.
void SelectEquipCell::onNodeExit(platform::Node& node) {
    if (_registered && g_guideManager) g_guideManager->unregister(guidePrefix() + std::to_string(_rowID));
    _registered = false;
    c_Base::onNodeExit(node);
}
