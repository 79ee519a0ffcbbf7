// The displays of a shown battle: the battle-pet overlay, the formation buffs of the battle
// pets, the banners, the pirate multipliers and the wave-1 start animation. Each runs as
// actions of its own nodes on the layer, so a battle that leaves the stage ends them.
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battle/BattleConstants.h"
#include "app/battle/BattleContext.h"
#include "app/battle/BattleHost.h"
#include "app/battle/BattleNormalLayer.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/SkillVo.h"
#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"

using platform::Json;

namespace {

// All positions below are laid out on this 640 by 960 area, and kCentre has to stay its middle.
constexpr float kWidth = 640, kHeight = 960;
constexpr platform::Vec2 kCentre{320, 480};
constexpr float kPetImageRaise = 240, kPetNameRaise = 60;

// The figures of the pirate multipliers: the sign, the digit sheet and the point.
constexpr const char* kMulSign = "pic/battle/num_y_multiple.png";
constexpr const char* kMulDigits = "ui/numbers/num_y.png";
constexpr const char* kMulPoint = "pic/battle/pirate_mul.png";
constexpr int kDigitWidth = 31, kDigitHeight = 40;
constexpr float kFigureHeight = 20;

platform::FiniteTimeActionPtr elastic(platform::ActionIntervalPtr action) {
    return platform::EaseElasticInOut::create(std::move(action));
}

// A value in its shortest decimal form: 5, 2.5, 7.5.
std::string shortest(double value) { return fmt::format("{:g}", value); }

// The one call of a completion shared by several ends.
std::function<void()> once(std::function<void()> fn) {
    // The flag is shared because the returned function is copied into several actions: with a
    // plain captured bool, each copy would count for itself and fn would run once per copy.
    auto called = std::make_shared<bool>(false);
    return [called, fn = std::move(fn)] {
        if (*called) return;
        *called = true;
        // The flag is already set here, so an end that arrives while fn is still running does not
        // start it again.
        if (fn) fn();
    };
}

}  // namespace

// ---- the start of wave 1 ----

void BattleNormalLayer::showStartAnimation() {
    // Nothing waits for this animation: startFight() goes on with the wave while it plays, so a
    // missing animation or scene manager does not hold the battle up.
    const BattleTypeTraits& traits = battleTraitsOf(_battle.getBattleType());
    if (traits.idle || !isShown()) return;
    if (auto start = getAnim("scene", "eft_ui_33", "", true)) {
        start->setName("eft_ui_33");
        start->setPosition(kCentre);
        addChild(start, 1000);
    }
    if (traits.versusView) {
        if (g_sceneManager) g_sceneManager->showCCSView("s_Battle.VsView", shared_from_this(), false);
        else platform::Log::warning("battle: no scene manager for the versus view");
    }
}

// ---- the battle-pet overlay ----

void BattleNormalLayer::createBattlePetEffNode() {
    // The overlay is built once, hidden, and reused for each pet attack. Its level of 2000 puts it
    // above the start animation at 1000.
    battlePetEffNode = platform::LayerColor::create({0, 0, 0, 150}, kWidth, kHeight);
    battlePetEffNode->setName("battlePetEffNode");
    battlePetEffNode->setVisible(false);
    addChild(battlePetEffNode, 2000);
    skBackImg = platform::Sprite::create("ui/battle/Pet_bg_006.png");
    skBackImg->setAnchorPoint({0.5f, 0.5f});
    skBackImg->setPosition(kCentre);
    const platform::Size size = skBackImg->getContentSize();
    // Stretches the background over the whole area, each axis by itself: a picture of 320 by 480
    // is scaled by 2 both ways. A picture without a size is left alone, as the division needs a
    // width and a height above 0.
    if (size.width > 0 && size.height > 0) skBackImg->setScale(kWidth / size.width, kHeight / size.height);
    battlePetEffNode->addChild(skBackImg, 0);
    // This picture and the name below start with a fixed texture, which showBattlePetEffect()
    // replaces when it finds the pet's own.
    iconImg = platform::Sprite::create("ui/battlePet/Pet_bg_004.png");
    iconImg->setPosition(kCentre.x, kCentre.y + kPetImageRaise);
    battlePetEffNode->addChild(iconImg, 2);
    skNameImg = platform::Sprite::create("ui/battle/battlePetSkill/animal_active_skill_name_111001_1.png");
    skNameImg->setPosition(kCentre.x, kCentre.y + kPetNameRaise);
    battlePetEffNode->addChild(skNameImg, 3);
}

void BattleNormalLayer::hideBattlePetEffect() {
    // Stopping the icon's actions also drops the closing callback of showBattlePetEffect(). The
    // cast it carried is then not made and the attack marks stay set, so the caller must do both
    // itself, as battlePetBigSkillAtk() does while skipping.
    battlePetEffNode->stopAllActions();
    iconImg->stopAllActions();
    skNameImg->stopAllActions();
    battlePetEffNode->setVisible(false);
}

void BattleNormalLayer::showBattlePetEffect(Soldier& pet, bool isBig, std::function<void(Soldier&)> done) {
    // A presentation still running is cut off here, and its done is not called any more.
    battlePetEffNode->stopAllActions();
    iconImg->stopAllActions();
    skNameImg->stopAllActions();
    battlePetEffNode->setVisible(true);
    battlePetFight = true;
    const FightVo& record = pet.getPetData();
    const std::string code = platform::JsonField::textAt(record.getBase(), "code1").value_or("");
    // Without art for the code the icon keeps the texture it had; the name picture does the same
    // when the skill, its row or its name code is missing.
    if (auto art = UIHelper::getIconResByCode(code, 1)) iconImg->setTexture(*art);
    const SkillVo* skill = isBig ? record.getBigSkill() : record.getNorSkill();
    const Json* row = skill ? skill->getBase() : nullptr;
    const std::string nameCode = row ? platform::JsonField::textAt(*row, "codeSkillName").value_or("") : "";
    if (!nameCode.empty()) skNameImg->setTexture("ui/battle/battlePetSkill/" + nameCode + ".png");
    if (auto glow = getAnim("scene", "eft_ui_212", "", true)) {
        glow->setPosition(kCentre.x, kCentre.y + kPetImageRaise);
        battlePetEffNode->addChild(glow, 1);
    }
    // The background and the name wait until the icon has reached the centre. The name starts at
    // scale 0 so that it can grow there.
    skBackImg->setVisible(false);
    skNameImg->setVisible(false);
    skNameImg->setScale(0);
    const int side = pet.getSide();
    // The side is 1 or -1, so it also serves as the horizontal scale: an enemy pet's picture is
    // mirrored.
    iconImg->setScale(static_cast<float>(side), 1);
    // An own pet runs from x 0 through the centre at 320 to 640, an enemy pet the other way round.
    const float from = side == 1 ? 0 : kWidth;
    const float to = side == 1 ? kWidth : 0;
    const float y = kCentre.y + kPetImageRaise;
    iconImg->setPosition(from, y);

    std::weak_ptr<Soldier> weakPet = std::static_pointer_cast<Soldier>(pet.shared_from_this());
    auto named = platform::CallFunc::create(whileAlive([this, isBig] {
        skNameImg->setVisible(true);
        skNameImg->runAction(elastic(platform::ScaleTo::create(0.1f, 1)));
        if (isBig) skBackImg->setVisible(true);
    }));
    // The order matters: the overlay and battlePetFight are down before the cast, while
    // isBattlePetOnAtk stays set until the cast has returned, so no turn step can come in between.
    // If the pet is gone the cast is left out, but the mark is still cleared and the turns go on.
    auto end = platform::CallFunc::create(once(whileAlive([this, weakPet, done] {
        battlePetEffNode->setVisible(false);
        battlePetFight = false;
        if (auto p = weakPet.lock(); p && done) done(*p);
        isBattlePetOnAtk = false;
    })));
    // The times add up to 0.3 + 0.1 + 1 + 1.5 = 2.9 seconds until the cast. The name grows during
    // the first short delay.
    iconImg->runAction(platform::Sequence::create(
        {elastic(platform::MoveTo::create(0.3f, {kCentre.x, y})), named, platform::DelayTime::create(0.1f),
         platform::DelayTime::create(1), elastic(platform::MoveTo::create(1.5f, {to, y})), end}));
}

// ---- banners ----

void BattleNormalLayer::showNumberEff(const std::string& image, float y, std::function<void()> done, int side,
                                      bool fade) {
    auto plate = platform::Sprite::create("ui/public/public_039.png");
    plate->setName("numberEff");
    auto picture = platform::Sprite::create(image);
    const platform::Size size = plate->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    plate->addChild(picture);
    _battleUI->addChild(plate, 1000);
    // The callbacks hold the sprites weakly: the plate owns its actions and they own the
    // callbacks, so a strong pointer would close a ring that keeps the plate alive.
    std::weak_ptr<platform::Sprite> weakPicture = picture;
    std::weak_ptr<platform::Sprite> weakPlate = plate;
    auto pictureFades = platform::CallFunc::create([weakPicture] {
        if (auto p = weakPicture.lock()) p->runAction(platform::FadeOut::create(0.8f));
    });
    auto finish = platform::CallFunc::create([weakPlate, done] {
        // The plate leaves before done runs, so a banner started by done does not meet the old
        // one.
        if (auto p = weakPlate.lock()) p->removeFromParent();
        if (done) done();
    });
    if (fade) {
        plate->setAnchorPoint({0.5f, 0.5f});
        plate->setPosition(kCentre.x, y);
        plate->setOpacity(0);
        plate->runAction(platform::Sequence::create(
            {platform::FadeIn::create(0.4f), pictureFades, platform::FadeOut::create(0.4f), finish}));
        return;
    }
    plate->setAnchorPoint({0, 0.5f});
    // The plate's left edge is its anchor, so it starts just outside the area. A plate 600 wide
    // starts at -600, or at 640 for side -1, and stops at 320 - 300 = 20, which centres it.
    plate->setPosition(side == -1 ? kWidth : -size.width, y);
    plate->runAction(platform::Sequence::create({platform::MoveTo::create(0.4f, {kCentre.x - size.width / 2, kCentre.y}),
                                                 pictureFades, platform::FadeOut::create(0.4f), finish}));
}

// ---- the pirate presentations ----

void BattleNormalLayer::showCorsairEff() {
    // Four displays run in a chain: a banner, the grade figures, a second banner and the
    // multiplied figures. The tick starts from the last callback, so a display that never called
    // its done would leave the battle waiting.
    showNumberEff("pic/battle/advance_damage_multiple.png", kHeight / 2, whileAlive([this] {
        showSoliderMulEff(std::nullopt, whileAlive([this] {
            const bool full = _battle.getPirateFightType() == 1;
            // The second figures show the first ones times this: a pet of grade 3 shows 4, then 10
            // with a multiplier of 2.5, or 4 again with 1.
            const double multiplier = full ? 2.5 : 1;
            const std::string banner = full ? "pic/battle/pirate_damage_multiple_2.png"
                                            : "pic/battle/pirate_damage_multiple_1.png";
            showNumberEff(banner, kHeight / 2 - 10, whileAlive([this, multiplier] {
                showSoliderMulEff(multiplier, whileAlive([this] { startSchedule(); }));
            }), 1, false);
        }));
    }), 1, false);
}

void BattleNormalLayer::showCorsairBossEff() {
    // The chain opens like that of showCorsairEff(), but its last figures show the camp factor in
    // place of the multiplied grade.
    showNumberEff("pic/battle/advance_damage_multiple.png", kHeight / 2, whileAlive([this] {
        showSoliderMulEff(std::nullopt, whileAlive([this] {
            showNumberEff("pic/battle/pirate_damage_multiple_3.png", kHeight / 2 - 10, whileAlive([this] {
                showCampEff(whileAlive([this] { startSchedule(); }));
            }), 1, false);
        }));
    }), 1, false);
}

std::shared_ptr<platform::Node> BattleNormalLayer::mulFigure(double value, bool sign) const {
    auto figure = platform::Node::create();
    figure->setName("mulFigure");
    float x = 0;
    // Sets the parts side by side from the left: x is the width used so far and, in the end, the
    // width of the whole figure.
    auto place = [&figure, &x](const std::shared_ptr<platform::Node>& part, float dy) {
        part->setAnchorPoint({0, 0.5f});
        part->setPosition(x, kDigitHeight / 2.0f + dy);
        figure->addChild(part);
        x += part->getContentSize().width;
    };
    if (sign) place(platform::Sprite::create(kMulSign), 0);
    const std::string text = shortest(value);
    const size_t point = text.find('.');
    // For 7.5 this takes "7", and the point picture and "5" follow below. A value such as 4 has no
    // point, so find() returns npos and substr() takes the whole text.
    place(platform::LabelAtlas::create(text.substr(0, point), kMulDigits, kDigitWidth, kDigitHeight, '0'), 0);
    if (point != std::string::npos) {
        // The digit sheet has no point: the point is a picture of its own, set lower.
        place(platform::Sprite::create(kMulPoint), -8);
        place(platform::LabelAtlas::create(text.substr(point + 1), kMulDigits, kDigitWidth, kDigitHeight, '0'), 0);
    }
    // The content size stays unscaled, 40 high, while the scale of 20 / 40 = 0.5 halves what is
    // seen. Whoever places the figure must multiply its width by the scale, as showFigures() does.
    figure->setContentSize({x, static_cast<float>(kDigitHeight)});
    figure->setScale(kFigureHeight / kDigitHeight);
    return figure;
}

void BattleNormalLayer::showFigures(const std::vector<std::pair<std::shared_ptr<Soldier>, double>>& figures,
                                    bool sign, std::function<void()> done) {
    auto finish = once(std::move(done));
    // With no figure there is no action to call finish, so it is called here; otherwise the pirate
    // chain would stop before startSchedule().
    if (figures.empty()) {
        finish();
        return;
    }
    for (const auto& [soldier, value] : figures) {
        auto figure = mulFigure(value, sign);
        const platform::Size body = soldier->getAvatarSize();
        const float width = figure->getContentSize().width * figure->getScale();
        figure->setAnchorPoint({0, 0.5f});
        // The figure's right edge ends at half the body's width: for a body 100 wide and a figure
        // 31 wide after scaling, x is 50 - 31 = 19.
        figure->setPosition(body.width / 2 - width, 20);
        soldier->addChild(figure, 100);
        // The figure rises by the body's height in 0.4 seconds and fades in 1.5, so done comes
        // after 1.9 seconds, just before the figure removes itself.
        figure->runAction(platform::Sequence::create(
            {platform::MoveBy::create(0.4f, {0, body.height}), platform::FadeOut::create(1.5f),
             platform::CallFunc::create(finish), platform::RemoveSelf::create()}));
    }
}

void BattleNormalLayer::showSoliderMulEff(std::optional<double> multiplier, std::function<void()> done) {
    std::vector<std::pair<std::shared_ptr<Soldier>, double>> figures;
    for (const auto& [pos, s] : selfSoldiers) {
        // A soldier without a pet id is looked up as pet 0, so it still gets a figure.
        const auto petId = s->getPetData().petId;
        double value = static_cast<double>(_battle.getPetGrade(petId.value_or(0)) + 1);
        if (multiplier) value *= *multiplier;
        figures.emplace_back(s, value);
    }
    showFigures(figures, true, std::move(done));
}

void BattleNormalLayer::showCampEff(std::function<void()> done) {
    const auto control = g_clientDB ? g_clientDB->getCtrlNumber("pirate_boss_fight_damage_camp") : std::nullopt;
    std::vector<std::pair<std::shared_ptr<Soldier>, double>> figures;
    for (const auto& [pos, s] : selfSoldiers) {
        const double camp = platform::JsonField::numberOr(s->getPetData().getBase(), "camp", 0);
        const bool chosen = camp == static_cast<double>(_battle.getSelectedCamp());
        // The control value is in ten-thousandths: 20000 shows 2 over soldiers of the selected
        // camp. The others show 1, as does everyone when the value is missing.
        figures.emplace_back(s, chosen && control ? *control / 10000 : 1);
    }
    showFigures(figures, false, std::move(done));
}

// ---- the formation buffs of the battle pets ----

void BattleNormalLayer::showBattlePetBuffEff(std::function<void()> done) {
    // An unshown battle still completes through soon(), so the caller gets its done either way.
    if (!isShown()) {
        soon(std::move(done));
        return;
    }
    const Json own = _battle.getBattlePetTeamEffects(1);
    const Json enemy = _battle.getBattlePetTeamEffects(-1);
    auto finish = once(std::move(done));
    // Null means that a side has no effects. With neither side having any, no banner would start
    // and nothing would call finish later.
    if (own.is_null() && enemy.is_null()) {
        finish();
        return;
    }
    // The first line to end completes the display; with no line at all, the last banner
    // to end does.
    struct Tally {
        int banners = 0;
        int lines = 0;
    };
    auto tally = std::make_shared<Tally>();
    tally->banners = (own.is_null() ? 0 : 1) + (enemy.is_null() ? 0 : 1);
    const float y = kHeight / 2 + 200;
    for (const auto& [effects, side] : {std::pair{own, 1}, std::pair{enemy, -1}}) {
        if (effects.is_null()) continue;
        showNumberEff("pic/battle/pirate_damage_multiple_4.png", y, whileAlive([this, effects, side, tally, finish] {
            // The new lines are added before the banner is counted off, so the last banner sees
            // the lines of both sides. If one side has none and the other two, no banner finishes
            // the display and the first line to end does; with none at all, the last banner does.
            tally->lines += showBuffLines(effects, side, finish);
            if (--tally->banners == 0 && tally->lines == 0) finish();
        }), 1, true);
    }
}

int BattleNormalLayer::showBuffLines(const Json& effects, int side, const std::function<void()>& ended) {
    // The returned count tells the caller whether a line will call ended; a 0 means that it has to
    // finish the display by itself.
    if (!effects.is_array()) return 0;
    const auto& soldiers = side == 1 ? selfSoldiers : enemySoldiers;
    const auto& points = G_BATTLEPET_ADDATTR_POS_TAB[side == 1 ? 0 : 1];
    int shown = 0;
    // Zones are numbered from 1 to 6 while the lists start at 0, hence zone - 1 for both the
    // effects and the points.
    for (size_t zone = 1; zone <= 6 && zone <= effects.size(); ++zone) {
        const Json& entry = effects[zone - 1];
        const Json* types = platform::JsonField::find(entry, "effectType");
        const Json* values = platform::JsonField::find(entry, "effectValue");
        if (!types || !values || !types->is_array() || !values->is_array() || types->empty() || values->empty()) {
            continue;
        }
        bool occupied = false;
        for (const auto& [pos, s] : soldiers) {
            // Enemy positions are the cell plus 100, so 107 becomes cell 7 and reads entry 6 of
            // the formation table. The range check keeps other positions from reading outside its
            // 20 cells.
            const int cell = side == 1 ? pos : pos - 100;
            if (cell >= 1 && cell <= 20 && G_BATTLEPET_ADDATTR_FORMATION_TAB[static_cast<size_t>(cell - 1)] == static_cast<int>(zone)) {
                occupied = true;
            }
        }
        // A zone where no soldier of the side stands shows no lines, even if it has effects.
        if (!occupied) continue;
        const BattlePoint& at = points[zone - 1];
        const float x = static_cast<float>(at.x);
        const float y0 = static_cast<float>(at.y + g_launcherConfig.ADPAT_SUB_HEIGHT / 2);
        // Types and values are paired by index, and what the longer list has beyond the shorter
        // one is left out.
        for (size_t i = 0; i < types->size() && i < values->size(); ++i) {
            const int64_t type = platform::JsonField::number((*types)[i]).value_or(0);
            const double value = platform::JsonField::number((*values)[i]).value_or(0);
            const auto typeRow = g_clientDB ? g_clientDB->getBaseVoById("effecttype", type) : std::nullopt;
            const bool percent = typeRow && platform::JsonField::numberOr(*typeRow, "descPercent", 0) == 1;
            const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
            // Percent values are in hundredths of a percent: 1250 is shown as 12.5%. Other values
            // are shown as they are, so 30 stays 30.
            const std::string number = percent ? fmt::format("{:.1f}%", value / 100) : shortest(value);
            auto line = platform::Label::createWithSystemFont(name + "+" + number, "Arial", 20);
            line->setName("buffLine");
            line->setTextColor({162, 255, 0, 255});
            line->enableOutline({72, 25, 0, 255}, 2);
            line->setAdditionalKerning(-4);
            // The lines of a zone stand 24 apart, the first at y0 and the second at y0 - 24.
            line->setPosition(x, y0 - 24 * static_cast<float>(i));
            _hurtEftNode->addChild(line);
            // A line rises for 0.8 seconds and fades for 1, so it calls ended after 1.8 seconds.
            // All lines call it, and once() in the caller lets the first through.
            line->runAction(platform::Sequence::create({platform::MoveBy::create(0.8f, {0, 36}),
                                                        platform::FadeOut::create(1), platform::CallFunc::create(ended),
                                                        platform::RemoveSelf::create()}));
            ++shown;
        }
    }
    return shown;
}
