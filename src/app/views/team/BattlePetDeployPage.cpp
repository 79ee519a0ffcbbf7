/*
 * Draws the page from whatever battle pet the manager reports for the slot, so updateView can run
 * at any time and needs no stored copy. A tap goes through onTap to the information or to
 * openChoice, whose picker calls onPetSelectedCallback. That method keeps the outgoing pet in _old
 * before it sends the join request, and the reply runs onJoined, which compares _old with the pet
 * now in the slot. The labels and rolling numbers started there end in another updateView, which
 * settles the page on the manager's values.
 */
#include "app/views/team/BattlePetDeployPage.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/battle/BattleConstants.h"
#include "app/components/EffectText.h"
#include "app/utility/lazy.h"
#include "app/views/team/SelectBattlePetView.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "engine/Context.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// The variable exists for its initialiser, which registers the factory under CLASS during static
// initialisation, before a layout can ask for the page by that name.
const bool registered = [] {
    c_Base::registerClass("scene", BattlePetDeployPage::CLASS, [] { return std::make_shared<BattlePetDeployPage>(); });
    return true;
}();

// The page's own number in the team screen's icon row, one past the battle pet maximum.
// onIconClick answers to this id, and onJoined sends it as the index to refresh.
constexpr int kBattlePetIndex = G_BATTLE_PET_MAX_COUNT + 1;
constexpr float kPressedScale = 1.1f;
const platform::Color4B kEffectColour(254, 196, 0, 255);
const platform::Color4B kPowerColour(253, 192, 0, 255);
const platform::Color4B kWhite(255, 255, 255, 255);
const platform::Color3B kGain(0, 255, 0), kLoss(255, 0, 0);

// Gives null for a missing node as well as for one of another type, so callers need a single
// check.
std::shared_ptr<platform::ui::Text> asText(const std::shared_ptr<platform::Node>& node) {
    return std::dynamic_pointer_cast<platform::ui::Text>(node);
}

// Passes a null parent on as null, which lets lookups be nested several levels deep without a
// check at each level.
std::shared_ptr<platform::Node> childOf(const std::shared_ptr<platform::Node>& parent, const std::string& name) {
    return parent ? parent->findByName(name) : nullptr;
}

// Asked anew at each use rather than cached, because the pet in the slot changes between the
// request and its reply. Null means an empty slot or no manager.
std::shared_ptr<BattlePet> fighting() {
    return g_battlePetManager ? g_battlePetManager->getPetByTeamPos(BattlePetDeployPage::kSlot) : nullptr;
}

// Takes the attribute number from 1 to 4, not an array index: caption(3) reads the third entry,
// 101044. Other numbers are out of range.
std::string caption(int i) { return texts::get(BattlePetDeployPage::kTextCaptions[static_cast<size_t>(i - 1)]); }

}  // namespace

// Colours and outlines of the power texts are set once here, as updateView changes just the
// number.
void BattlePetDeployPage::init() {
    if (auto power = asText(childOf(ui("Panel_3"), "Text_zhanli"))) {
        power->setString(texts::get(kTextPower));
        power->setTextColor(kPowerColour);
        power->enableOutline({0, 0, 0, 255}, 1);
    }
    if (auto power = asText(childOf(ui("Panel_3"), "Text_1"))) {
        power->setTextColor(kPowerColour);
        power->enableOutline({0, 0, 0, 255}, 1);
    }
    wireTap("Image_2", true);
    wireTap("Image_3", false);
    updateView();
}

// Makes a layout image behave as a button that grows while pressed. The picture flag is handed on
// to onTap to tell the two images apart.
void BattlePetDeployPage::wireTap(const std::string& name, bool picture) {
    auto image = std::dynamic_pointer_cast<platform::ui::Widget>(childOf(ui("Panel_2"), name));
    if (!image) return;
    image->setTouchEnabled(true);
    // Shared pointers, because the start position and the flag must survive from one touch event
    // to the next inside the stored listener.
    auto startX = std::make_shared<float>(0);
    auto movedOut = std::make_shared<bool>(false);
    const float base = image->getScale();  // the layout's own scale
    image->addTouchEventListener(whileAlive([this, startX, movedOut, picture, base](platform::ui::Widget* sender,
                                                                                platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        if (type == Type::BEGAN) {
            *startX = sender->getTouchBeganPosition().x;
            *movedOut = false;
            sender->setScale(base * kPressedScale);
        } else if (type == Type::MOVED) {
            const bool inside = sender->hitTest(sender->getTouchMovePosition());
            // Once set, the flag stays until the next press: a finger that leaves the image and
            // comes back enlarges it again but no longer counts as a tap.
            if (!inside) *movedOut = true;
            sender->setScale(inside ? base * kPressedScale : base);
        } else if (type == Type::CANCELED) {
            sender->setScale(base);
        } else if (type == Type::ENDED) {
            sender->setScale(base);
            // The size is restored before this test, so a rejected tap does not leave the image
            // enlarged. Sideways drift also rejects it: from x 200, an end at 230 still counts and
            // one at 231 does not.
            if (*movedOut || std::fabs(sender->getTouchEndPosition().x - *startX) > kDragLimit) return;
            onTap(picture);
        }
    }));
}

// The picture leads to the information only while a pet is deployed; with an empty slot both
// images open the choice.
void BattlePetDeployPage::onTap(bool picture) {
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(self().get());
    auto pet = fighting();
    if (picture && pet) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams(kInfoTip, Json{{"battlePetID", pet->getID()}});
        return;
    }
    openChoice();
}

// Percent effects are held in hundredths of a percent, so 1250 is shown as "12.5%". An effect type
// without a known name leaves just the "+" and the number.
std::string BattlePetDeployPage::effectLine(int64_t type, double value) {
    if (type == 0) return kNoEffect;
    const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
    const std::string shown = EffectText::isPercent(type) ? fmt::format("{:.1f}%", value / 100) : TextFormat::numberText(value);
    return name + "+" + shown;
}

// Shifted by one because Text_1 in this panel is the level: attribute 1 is in Text_2 and attribute
// 4 in Text_5.
std::shared_ptr<platform::Node> BattlePetDeployPage::attrLine(int i) const {
    return childOf(childOf(ui("Panel_4"), "Panel_1"), "Text_" + std::to_string(i + 1));
}

// Redraws the whole page for the current slot. The parts that make sense only with a pet are
// hidden or shown first, and the empty case then resets the remaining texts and the picture and
// returns.
void BattlePetDeployPage::updateView() {
    auto pet = fighting();
    const bool deployed = static_cast<bool>(pet);
    for (const char* name : {"Panel_1"})
        if (auto panel = ui(name)) panel->setVisible(deployed);
    if (auto rows = childOf(ui("Panel_3"), "Panel_ZhenWei")) rows->setVisible(deployed);
    auto plates = childOf(ui("Panel_5"), "Panel_5");
    if (plates) plates->setVisible(deployed);
    auto levelLabel = asText(childOf(childOf(ui("Panel_4"), "Panel_1"), "Text_1"));
    if (!deployed) {
        if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(childOf(ui("Panel_2"), "Image_2")))
            picture->loadTexture(kEmptyImage);
        if (levelLabel) levelLabel->setString(texts::caption(kTextLevel) + "???");
        for (int i = 1; i <= 4; ++i)
            if (auto line = asText(attrLine(i))) line->setString(texts::caption(caption(i)) + "???");
        if (auto name = asText(childOf(ui("Panel_4"), "Text_1"))) name->setString("");
        if (auto power = asText(childOf(ui("Panel_3"), "Text_1"))) power->setString("0");
        return;
    }
    const Json row = pet->getBase() ? *pet->getBase() : Json::object();
    if (levelLabel)
        levelLabel->setString(texts::caption(kTextLevel) + std::to_string(pet->getLevel()) + "/" +
                              std::to_string(g_battlePetManager ? g_battlePetManager->max_level : 0));
    const auto attrs = pet->getBaseAttr();
    for (int i = 1; i <= 4; ++i)
        if (auto line = asText(attrLine(i))) line->setString(texts::caption(caption(i)) + std::to_string(attrs[static_cast<size_t>(i - 1)]));
    if (auto power = asText(childOf(ui("Panel_3"), "Text_1")))
        power->setString(lazy::intToString(static_cast<double>(pet->getPower())));
    const auto effects = pet->getTeamEffectValues();
    for (int i = 1; i <= 6; ++i) {
        auto label = asText(childOf(childOf(childOf(ui("Panel_3"), "Panel_ZhenWei"), "dep_" + std::to_string(i)), "Text_2"));
        if (!label) continue;
        // Fewer than six effects may come back. A missing position is treated as type 0 and so
        // gets the dashes, in white and without an outline.
        const auto [type, value] = static_cast<size_t>(i) <= effects.size() ? effects[static_cast<size_t>(i - 1)]
                                                                           : std::pair<int64_t, double>{0, 0};
        label->setString(effectLine(type, value));
        label->setTextColor(type != 0 ? kEffectColour : kWhite);
        // The same labels are reused for the next pet, so an outline from an earlier effect has to
        // be taken off again.
        if (type != 0) label->enableOutline({0, 0, 0, 255}, 1);
        else label->disableEffect();
    }
    setName(JsonField::textOr(row, "name", ""), JsonField::wholeOr(row, "quality", 6));
    setStarLevel(pet->getStar());
    setIconRes(JsonField::textOr(row, "code1", ""));
    // The first skill plate is always hidden; the second shows the star's extra skill.
    if (plates) {
        if (auto first = childOf(plates, "Image_7")) first->setVisible(false);
        auto second = std::dynamic_pointer_cast<platform::ui::ImageView>(childOf(plates, "Image_8"));
        // Kept in a local variable because extra and skill below point into it; it must live until
        // the plate is filled.
        const Json skills = pet->getSkills();
        const Json* extra = JsonField::find(skills, "extra");
        // Just the first extra skill is used. A missing, empty or non-array entry gives null,
        // which hides the second plate.
        const Json* skill = extra && extra->is_array() && !extra->empty() ? &(*extra)[0] : nullptr;
        if (second) {
            second->setVisible(skill != nullptr);
            if (skill) {
                second->loadTexture(JsonField::wholeOr(*skill, "type", 1) == 2 ? kSkillPlate2 : kSkillPlate1);
                if (auto name = asText(childOf(second, "Text_1"))) {
                    name->setString(JsonField::textOr(*skill, "name", ""));
                    name->enableOutline({0, 0, 0, 255}, 1);
                }
            }
        }
    }
}

// Sets all five images each time, so stars of a previous pet go out: 3 lights star_1 to star_3 and
// turns off the other two. A count above five lights all five.
void BattlePetDeployPage::setStarLevel(int64_t stars) {
    for (int i = 1; i <= 5; ++i)
        if (auto star = std::dynamic_pointer_cast<platform::ui::ImageView>(childOf(ui("Panel_1"), "star_" + std::to_string(i))))
            star->loadTexture(i <= stars ? kStarOn : kStarOff);
}

void BattlePetDeployPage::setName(const std::string& name, int64_t quality) {
    if (auto label = asText(childOf(ui("Panel_4"), "Text_1"))) {
        label->setString(name);
        label->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
        label->enableOutline({0, 0, 0, 255}, 1);
    }
}

// When no icon is found for the code, the picture keeps the texture it had.
void BattlePetDeployPage::setIconRes(const std::string& code) {
    auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(childOf(ui("Panel_2"), "Image_2"));
    if (!picture) return;
    if (auto res = UIHelper::getIconResByCode(code, 1)) picture->loadTexture(*res);
}

// The picker is added to the team screen, not to this page, so nothing opens once that screen is
// gone. An open picker is removed by its tag first, which keeps it to one at a time.
void BattlePetDeployPage::openChoice() {
    auto team = _teamView.lock();
    if (!team) return;
    team->removeChildByTag(kPickerTag);
    auto picker = std::make_shared<SelectBattlePetView>();
    picker->setTag(kPickerTag);
    picker->setSelectedCallback(whileAlive([this](const std::shared_ptr<BattlePet>& chosen) { onPetSelectedCallback(chosen); }));
    team->addChild(picker, kPickerZ);
}

void BattlePetDeployPage::onPetSelectedCallback(const std::shared_ptr<BattlePet>& battlePet) {
    if (!battlePet) return;
    // Must be stored before the request: by the time onJoined runs, the slot is read again for the
    // new pet. Choosing the pet that is already there sends nothing.
    _old = fighting();
    if (_old && _old->getID() == battlePet->getID()) return;
    if (g_svrManager)
        g_svrManager->s_httpRequest("BattlePetjoinFormation",
                                    whileAlive([this](const Json&, const std::string&) { onJoined(); }),
                                    Json{{"slot", kSlot}, {"battlepetID", battlePet->getID()}});
}

// Indexes 0 to 3 hold the base attributes and 4 the power. Without a pet they are zeros, so a
// first deployment rolls up from 0.
std::array<int64_t, 5> BattlePetDeployPage::valuesOf(const std::shared_ptr<BattlePet>& pet) const {
    std::array<int64_t, 5> values{};
    if (!pet) return values;
    const auto attrs = pet->getBaseAttr();
    for (size_t i = 0; i < 4; ++i) values[i] = attrs[i];
    values[4] = pet->getPower();
    return values;
}

// Expects the manager to hold the new pet already, since fighting() supplies the new values for
// comparison with _old.
void BattlePetDeployPage::onJoined() {
    auto content = ui("Panel_2");
    if (!content) return;
    bool stopped = false;
    // These names are the ones given to the labels below. Labels left from an earlier join are
    // stopped and removed, and the page is redrawn, so the new animation starts from a settled
    // page.
    for (const char* name : {"flyVal1", "flyVal2", "flyVal3", "flyVal4", "flySuc"})
        if (auto old = content->getChildByName(name)) {
            old->stopAllActions();
            old->removeFromParent();
            stopped = true;
        }
    if (stopped) updateView();
    const auto now = valuesOf(fighting());
    const auto before = valuesOf(_old);
    if (now[4] != before[4])
        if (auto power = childOf(ui("Panel_3"), "Text_1")) RefAndUpgActMg::scrollTxt(power, double(before[4]), double(now[4]), false, "%s");
    std::vector<std::shared_ptr<platform::Node>> labels;
    bool changed = false;
    for (int i = 4; i >= 1; --i) {
        const int64_t d = now[static_cast<size_t>(i - 1)] - before[static_cast<size_t>(i - 1)];
        if (d == 0) continue;
        changed = true;
        // A negative number brings its own minus sign, so only the gain adds one to the format:
        // 120 to 95 prints "-25" and 95 to 120 prints "+25".
        const std::string text = d > 0 ? fmt::format("{} +{}", caption(i), d) : fmt::format("{} {}", caption(i), d);
        auto label = RefAndUpgActMg::createLabel(text, d > 0 ? kGain : kLoss, 24, {0, 0, 0, 255}, 1);
        label->setName("flyVal" + std::to_string(i));
        labels.push_back(label);
        auto line = attrLine(i);
        const double from = double(before[static_cast<size_t>(i - 1)]), to = double(now[static_cast<size_t>(i - 1)]);
        const bool percent = EffectText::isPercent(i);
        // Each changed attribute runs in a chain: the label flies to its line, the line rolls from
        // the old value to the new, and then updateView runs. The values are captured by copy
        // because onJoined has long returned by then.
        RefAndUpgActMg::flyTxt(content, label, line, whileAlive([this, line, from, to, percent, i] {
            if (line)
                RefAndUpgActMg::scrollTxt(line, from, to, percent, texts::caption(caption(i)) + "%s", whileAlive([this] { updateView(); }));
        }));
    }
    auto success = RefAndUpgActMg::createLabel(texts::get(kTextChanged), {255, 255, 255}, 26);
    success->setName("flySuc");
    labels.push_back(success);
    // With changed attributes the redraw comes from the rolling lines, so the success label
    // carries no callback. Without them it is the one that triggers updateView.
    RefAndUpgActMg::showAndRemove(success, changed ? RefAndUpgActMg::Done{} : whileAlive([this] { updateView(); }));
    platform::Vec2 at(320, 200);
    RefAndUpgActMg::addNodeList(content, at, &labels);
    // The rows, level, name and picture at once; stars, skill and lines with the redraw.
    if (auto pet = fighting()) {
        // Only the strings of the rows change here; their colours and outlines follow with
        // updateView.
        const auto effects = pet->getTeamEffectValues();
        for (int i = 1; i <= 6; ++i)
            if (auto label = asText(childOf(childOf(childOf(ui("Panel_3"), "Panel_ZhenWei"), "dep_" + std::to_string(i)), "Text_2")))
                label->setString(static_cast<size_t>(i) <= effects.size()
                                     ? effectLine(effects[static_cast<size_t>(i - 1)].first, effects[static_cast<size_t>(i - 1)].second)
                                     : kNoEffect);
        const Json row = pet->getBase() ? *pet->getBase() : Json::object();
        setName(JsonField::textOr(row, "name", ""), JsonField::wholeOr(row, "quality", 6));
        setIconRes(JsonField::textOr(row, "code1", ""));
    }
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", "l_TeamLayer_update"}, {"index", kBattlePetIndex}});
}

// Reacts to this page's own icon. An unknown open state of the system counts as closed, and then
// neither the choice nor the slide starts.
void BattlePetDeployPage::onIconClick(const Json& event) {
    if (JsonField::wholeOr(event, "id", 0) != kBattlePetIndex) return;
    if (!g_systemModelManager || !g_systemModelManager->isSystemOpen(5200).value_or(false)) return;
    if (!fighting()) delayCall(0.1f, [this] { openChoice(); });
    // Panel_1 slides in from 150 to the left and Panel_2 from 150 to the right. Both wait 0.1
    // seconds, the same delay as the choice above, and then take 0.5 seconds with a slight
    // overshoot.
    const std::pair<const char*, float> slides[] = {{"Panel_1", -150}, {"Panel_2", 150}};
    for (const auto& [name, dx] : slides)
        if (auto panel = ui(name)) {
            panel->stopAllActions();
            const platform::Vec2 home = panel->getPosition();
            panel->setPosition(home.x + dx, home.y);
            panel->runAction(platform::Sequence::create(
                {platform::DelayTime::create(0.1f), platform::EaseBackOut::create(platform::MoveTo::create(0.5f, home))}));
        }
}

// The base class runs first, then the page subscribes to the icon clicks. keep takes hold of the
// listener that addEvt returns.
void BattlePetDeployPage::onNodeEnter(platform::Node& node) {
    c_Base::onNodeEnter(node);
    if (g_gameContext)
        keep(g_gameContext->addEvt("l_TeamLayerIcon_click", whileAlive([this](Json& event) { onIconClick(event); })));
}
