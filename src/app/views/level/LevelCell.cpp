/*
 * Fills a barrier's row from its record and opens that barrier's dialog. init wires the attack
 * button, setData does the drawing, and showLevelTip later reads the record setData kept. The
 * drawing asks the virtual methods which barrier is next, whether it glows and what its button is
 * called in the tutorial, so a subclass changes the model behind the row without repeating the
 * drawing. The tutorial name is kept as well, because onExit has to withdraw it.
 */
#include "app/views/level/LevelCell.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

LevelCell::LevelCell(int64_t chapter) : _chapter(chapter) {
    setName("LevelCell");
}

void LevelCell::init() {
    if (!hasLayout()) return;
    if (auto attack = part<platform::ui::Button>("Button_attack")) {
        attack->setTitleText(texts::get(kTextAttack));
        // The button lets its touch pass on, so a drag that starts on it can still reach a list
        // holding the row.
        attack->setSwallowTouches(false);
        attack->addClickEventListener(whileAlive([this](platform::ui::Widget*) { showLevelTip(); }));
    }
}

LevelCell::~LevelCell() = default;

void LevelCell::setData(std::shared_ptr<LevelData> record, const std::string& background) {
    _record = std::move(record);
    if (!_record || !hasLayout()) return;
    // A record without a base row reads as an empty object, so the fields below fall back to an
    // empty name, quality 0 and pet 0.
    const Json base = _record->getBase() ? *_record->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(base, "quality", 0);
    if (auto name = part<platform::ui::Text>("levelName")) {
        name->setString(JsonField::textOr(base, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    if (auto frame = part<platform::ui::ImageView>("iconBg"))
        frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (auto icon = part<platform::ui::ImageView>("icon"); icon && g_uiHelper)
        if (auto art = g_uiHelper->getIconResByID(JsonField::wholeOr(base, "petId", 0))) icon->loadTexture(*art);
    showStar(_record->getStar());
    if (!background.empty())
        if (auto bg = part<platform::ui::ImageView>("cell_bg"))
            bg->loadTexture("pic/dungeon/" + background + "_d.png");
    const int64_t id = _record->getId();
    // Marker and grey both hang on this flag: a record without it is drawn plain, even if it is
    // the next barrier. With it, the next barrier gets the effects and the others turn grey.
    if (_record->getForbidFight()) {
        if (isNextBarrier(id)) {
            if (auto effect = getAnim("scene", kNextEffect)) {
                effect->setScale(0.4f);
                effect->setPosition(platform::Vec2(getContentSize().width - 40, getContentSize().height / 2));
                root()->addChild(effect, 5);
            }
            if (showsFightGlow(id))
                if (auto glow = getAnim("scene", kFightEffect)) {
                    glow->setPosition(platform::Vec2(getContentSize().width / 2, getContentSize().height / 2));
                    root()->addChild(glow, 4);
                }
        } else {
            _grey = true;
            for (const char* name : {"cell_bg", "bg"})
                if (auto node = part(name)) node->setProgram(platform::Program::Grey, true);
        }
    }
    // The old name is withdrawn before the new one is computed, so after a change of record the
    // tutorial does not find this button under the former barrier. An empty name registers
    // nothing.
    if (g_guideManager) {
        if (!_guideName.empty()) g_guideManager->unregister(_guideName);
        _guideName = guideName(id);
        if (!_guideName.empty()) g_guideManager->register_(_guideName, part("Button_attack"));
    }
}

void LevelCell::showStar(int64_t stars) {
    for (int i = 0; i < 3; ++i) {
        const std::string name = "start" + std::to_string(i);
        // With 2 stars, start0 and start1 show and start2 is hidden.
        if (auto star = part(name.c_str())) star->setVisible(i < stars);
    }
}

bool LevelCell::isNextBarrier(int64_t id) const { return g_levelManager && id == g_levelManager->nextBarrierID(); }

bool LevelCell::showsFightGlow(int64_t id) const { return g_levelManager && g_levelManager->getEffect(_chapter, id); }

std::string LevelCell::guideName(int64_t id) const { return "views.level.LevelCell.btnAttack." + std::to_string(id); }

void LevelCell::showLevelTip() {
    if (g_tipManager && _record && _record->getBase())
        g_tipManager->showTipLayerWithParams(tipName(), Json::array({*_record->getBase(), _chapter, true}));
}

bool LevelCell::isTouchInRect(platform::Vec2 world) const {
    const platform::Vec2 local = convertToNodeSpace(world);
    const platform::Size size = getContentSize();
    // The touch is compared in the row's own space, edges included, so the row's place on the
    // screen does not matter.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void LevelCell::onExit() {
    if (!_guideName.empty() && g_guideManager) g_guideManager->unregister(_guideName);
    Screen::onExit();
}
