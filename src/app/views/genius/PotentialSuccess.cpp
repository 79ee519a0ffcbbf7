/*
 * Shows the result of a potential rise that the pet's record already contains. The constructor
 * places the layout for the screen height, starts the looping markers and fills the texts through
 * updInfo, which takes the pet's present level as the new one and the level below it as the old
 * one. The glow and the pet's picture wait for onEnter, because their places are converted from
 * screen to node coordinates and need the pop-up in the scene.
 */
#include "app/views/genius/PotentialSuccess.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "app/views/genius/TrainPanels.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "data/SkillVo.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Registers the opener during static initialisation; the roster is looked up later, when the
// pop-up is asked for.
const bool registered = [] {
    PotentialSuccess::registerOpener();
    return true;
}();

// The column holds hundredths of a per cent and the cast drops the rest: 1250 gives "12%" and 99
// gives "0%". A missing row or column also gives "0%".
std::string percent(const Json* row, const char* column) {
    const double value = row ? JsonField::numberOr(*row, column, 0) : 0;
    return std::to_string(static_cast<int64_t>(value / 100)) + "%";
}

}  // namespace

void PotentialSuccess::registerOpener() {
    // (a: the pet's server id, b: the frame's source value)
    TipManager::setOpener(TrainPanels::kPotentialSuccess, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto pet = g_petManager ? g_petManager->getPetByID(args.arg("a")) : nullptr;
        if (!pet) {
            platform::Log::warning("genius: the potential pop-up was asked for a pet the roster lacks");
            return nullptr;
        }
        return std::make_shared<PotentialSuccess>(pet, args.arg("b"));
    });
}

// The sound plays before the layout is loaded, so it is heard even if the load fails and the
// constructor returns early.
PotentialSuccess::PotentialSuccess(std::shared_ptr<Pet> pet, const Json& source)
    : _data(std::move(pet)), _source(std::make_unique<Json>(source)) {
    if (g_audioManager) g_audioManager->playEffectByConfig("FATE_SOUND");
    auto root = loadContent(LAYOUT);
    if (!root) return;
    root->setPositionX(root->getPositionX() + static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X));
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    for (const auto& [name, id] : {std::pair{"speLabel", kTextSpe}, {"hpLabel", kTextHp}, {"defLabel", kTextDef}, {"atkLabel", kTextAtk}})
        if (auto t = part<platform::ui::Text>(name)) t->setString(texts::get(id));
    // Places follow the visible height. At 1136 points the panel goes to 568 - 320 = 248, the
    // title to 1016, and imgGo below to 124, half the panel's height.
    if (auto panel = part("Panel_5")) panel->setPositionY(screen.height / 2 - 320);
    if (auto title = part("imgTitle")) title->setPositionY(screen.height - 120);
    for (int n = 1; n <= 5; ++n)
        if (auto marker = part("fade" + std::to_string(n))) {
            marker->setRotation(-90);
            // The two moves of 5 points cancel out, so the marker ends each 1.6 s round where it
            // began and does not drift however long the pop-up stays open.
            marker->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, -5)), platform::FadeOut::create(0.8f)}),
                 platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, 5)), platform::FadeIn::create(0.8f)})})));
        }
    updInfo(_data);
    if (auto go = part("imgGo")) {
        go->setPositionY((screen.height / 2 - 320) / 2);
        go->runAction(platform::RepeatForever::create(
            platform::Sequence::create({platform::FadeOut::create(1.0f), platform::FadeIn::create(1.0f)})));
    }
}

std::string PotentialSuccess::text(const std::string& name) const {
    auto t = part<platform::ui::Text>(name);
    return t ? t->getString() : std::string();
}

// Must be called after the rise is in the record. For a pet now at level 5 the "_1" widgets take
// row 4 and the "_2" widgets row 5.
void PotentialSuccess::updInfo(const std::shared_ptr<Pet>& pet) {
    if (!pet) return;
    const int64_t level = pet->getPotentialLevel();
    const Json* before = g_petManager ? g_petManager->getPotentialDataByLevel(level - 1) : nullptr;
    const Json* after = g_petManager ? g_petManager->getPotentialDataByLevel(level) : nullptr;
    auto setText = [this](const std::string& name, const std::string& value) {
        if (auto t = part<platform::ui::Text>(name)) t->setString(value);
    };
    setText("potentialLvTo", texts::get(kTextRise, level));
    // Pairs each widget stem with its table column. The numbers in the column names do not follow
    // the order of the rows, so check the pair when adding one.
    const struct {
        const char* widget;
        const char* column;
    } bonuses[] = {{"atkValue", "effect51Value"}, {"defValue", "effect53Value"}, {"hpValue", "effect52Value"}, {"speValue", "effect54Value"}};
    for (const auto& b : bonuses) {
        setText(std::string(b.widget) + "_1", percent(before, b.column));
        setText(std::string(b.widget) + "_2", percent(after, b.column));
    }
    setText("skillLevel_1", std::to_string(level - 1) + texts::get(kTextSkillLevel));
    setText("skillLevel_2", std::to_string(level) + texts::get(kTextSkillLevel));
    // A skill without a base record leaves the name empty and the label shows just the colon.
    const Json* skill = pet->getBigSkill().getBase();
    setText("skillName", (skill ? JsonField::textOr(*skill, "name", "") : std::string()) + ":");
}

void PotentialSuccess::onEnter() {
    TipBase::onEnter();
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    if (auto title = part("imgTitle"))
        if (auto flash = getAnim("scene", "eft_ui_13", {}, true)) {
            flash->setPosition(platform::Vec2(title->getContentSize().width / 2, title->getContentSize().height / 2));
            title->addChild(flash);
        }
    // Without a loaded layout or a pet there is nothing to attach the glow and the picture to; the
    // title's flash above does not depend on the pet.
    if (!_node || !_data) return;
    // Five eighths of the height: on a screen 1136 points high the centre lies at 710. The order
    // of -1 used below puts the glow and the picture beneath children of _node with order 0 or
    // more.
    const platform::Vec2 middle(screen.width / 2, screen.height / 2 * 5 / 4);
    if (auto glow = getAnim("scene", "eft_ui_43")) {
        glow->setPosition(_node->convertToNodeSpace(middle));
        _node->addChild(glow, -1);
    }
    const std::string code = _data->getBase() ? JsonField::textOr(*_data->getBase(), "code1", "") : "";
    // An empty code would otherwise build the path "pet/comCard/_c.png".
    if (!code.empty()) {
        auto picture = platform::Sprite::create("pet/comCard/" + code + "_c.png");
        picture->setScale(0.8f);
        picture->setPosition(_node->convertToNodeSpace(middle));
        _node->addChild(picture, -1);
    }
}

// Only ENDED removes the pop-up, so a cancelled touch leaves it open; true is returned for every
// phase.
bool PotentialSuccess::onTouch_(TouchType type) {
    if (type == TouchType::ENDED) removeFromParent();
    return true;
}
