/*
 * Gives a soldier its look in battle: avatar, life percentage, death, dodge and floating tips. A
 * registered factory supplies the looks, and the avatar has to be created and attached first,
 * because the soldier is found as the avatar's parent. Animations pass on to the card when the
 * fighter has one. A hit number is built as a holder in the field's hurt-effect node, shifted by
 * its mode and given a motion that ends by removing it. Tips and the dodge move are left out when
 * the battle is skipped.
 */
#include "app/battlelook/SoldierCardLook.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/battle/BattleField.h"
#include "app/battle/BattleHost.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "app/battlelook/EftsManager.h"
#include "app/battlelook/SoldierCard.h"
#include "app/battlelook/c_BattleCard.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/GlobalConstants.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/Random.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"

namespace {

using platform::FiniteTimeActionPtr;

constexpr const char* kTipFolder = "pic/battle/buffer/";
constexpr int kDeathEffectZOrder = 12;

// The starting height of a tip relative to the soldier. A critical hit shows two tips at once, and
// 60 for the label against 10 for the number keeps them apart.
float dyOf(int mode) {
    switch (mode) {
        case SoldierCardLook::HitNumber: return 10;
        case SoldierCardLook::CritLabel: return 60;
        case SoldierCardLook::Dodge: return -60;
        case SoldierCardLook::Immune: return 10;
        case SoldierCardLook::RoundTick: return 5;
        case SoldierCardLook::Gain: return -10;
        case SoldierCardLook::Loss: return 10;
        default: return -10;
    }
}

// A hit number starts tiny because its motion pops it up to 1.6 and settles at 1; the other modes
// start at full size.
float startScaleOf(int mode) { return mode == SoldierCardLook::HitNumber ? 0.1f : 1.f; }

// A rise (or sink) over 1 s that fades out in its last 0.2 s.
FiniteTimeActionPtr drift(float dy) {
    return platform::Spawn::create(
        {platform::MoveBy::create(1, {0, dy}),
         platform::Sequence::create({platform::DelayTime::create(0.8f), platform::FadeOut::create(0.2f)})});
}

// The motion of a mode, ending by removing the node that runs it.
std::shared_ptr<platform::Sequence> motionOf(int mode) {
    std::vector<FiniteTimeActionPtr> steps;
    switch (mode) {
        case SoldierCardLook::HitNumber:
            // About 1.41 s in all: 0.01 + 0.15 + 0.15 + 1 + 0.1.
            steps = {platform::FadeIn::create(0.01f), platform::ScaleTo::create(0.15f, 1.6f),
                     platform::EaseBackIn::create(platform::ScaleTo::create(0.15f, 1)), platform::DelayTime::create(1),
                     platform::ScaleTo::create(0.1f, 0.1f)};
            break;
        case SoldierCardLook::CritLabel:
            steps = {platform::FadeIn::create(0.15f), platform::ScaleTo::create(0.15f, 1), platform::DelayTime::create(1),
                     platform::FadeOut::create(0.1f)};
            break;
        case SoldierCardLook::Immune:
            // The wait of 1.3 s lets earlier tips go first; the whole motion takes 2.6 s.
            steps = {platform::DelayTime::create(1.3f), platform::FadeIn::create(0.1f), platform::DelayTime::create(0.8f),
                     platform::FadeOut::create(0.4f)};
            break;
        case SoldierCardLook::RoundTick:
            steps = {platform::FadeIn::create(0.1f), platform::Blink::create(1.2f, 4), platform::FadeOut::create(0.2f)};
            break;
        case SoldierCardLook::Gain:
            // Gain and loss share their timing, 0.5 + 0.1 + 1 = 1.6 s, and differ only in
            // direction: one rises, the other sinks.
            steps = {platform::DelayTime::create(0.5f), platform::FadeIn::create(0.1f), drift(60)};
            break;
        case SoldierCardLook::Loss:
            steps = {platform::DelayTime::create(0.5f), platform::FadeIn::create(0.1f), drift(-60)};
            break;
        default:  // the dodge, and the mode nobody uses, which moves like it
            steps = {platform::FadeIn::create(0.1f), drift(60)};
            break;
    }
    steps.push_back(platform::RemoveSelf::create());
    return platform::Sequence::create(std::move(steps));
}

// The sign is dropped and halves round away from zero: -12.5 gives "13". The font has to tell a
// loss from a gain.
std::string wholeNumber(double value) { return std::to_string(std::llround(std::abs(value))); }

}  // namespace

void SoldierCardLook::install() {
    BattleHost::setDefaultLook([](const FightVo&) -> std::unique_ptr<SoldierLook> {
        return std::make_unique<SoldierCardLook>();
    });
}

// Null until the avatar has been added to a soldier, so callers check the result before using it.
Soldier* SoldierCardLook::soldier() const { return _avatar ? dynamic_cast<Soldier*>(_avatar->getParent()) : nullptr; }

// ---- the avatar ----

std::shared_ptr<platform::Node> SoldierCardLook::createAvatar(const FightVo& record, const std::string& code,
                                                              double curHp, double maxHp, int, bool card) {
    if (card) {
        _card = SoldierCard::create(record);
        _avatar = _card;
        // Both branches set the same member, so clearEft works with or without a card.
        _eftUpLayer = _card->getEftUpLayer();
    } else {
        // A fighter without a card is a plain picture of its icon; it has no life strip,
        // and the effect layer of its skills sits on the picture itself.
        _card = nullptr;
        _avatar = platform::Node::create();
        // An empty code or an icon that isn't found gives a blank sprite, so the avatar itself is
        // never null.
        const auto icon = code.empty() ? std::nullopt : UIHelper::getIconResByCode(code, 1);
        _avatar->addChild(icon ? platform::Sprite::create(*icon) : platform::Sprite::create());
        _eftUpLayer = platform::Node::create();
        _eftUpLayer->setScale(3);
        _avatar->addChild(_eftUpLayer, 11);
    }
    // This has to follow the choice of _card, as it writes to the card's strip.
    setHpBar(curHp, maxHp);
    return _avatar;
}

std::shared_ptr<platform::Node> SoldierCardLook::getCardNode() const { return _card ? _card->getCardNode() : nullptr; }

double SoldierCardLook::getCardNodeScale() const { return _card ? _card->getCardNodeScale() : 1; }

void SoldierCardLook::setCardNodeScale(double scale) {
    if (_card) _card->setCardNodeScale(scale);
}

void SoldierCardLook::setHpBar(double current, double maximum) {
    // 30 of 120 gives 25. A maximum of 0 or less gives 0 without dividing, and values beyond the
    // range are clamped to 0 and 100. The percentage is stored even when there is no card to show
    // it.
    _hpPercent = maximum > 0 ? std::clamp(current / maximum * 100, 0.0, 100.0) : 0;
    if (!_card) return;
    if (auto* view = _card->getBattleCard()) view->setHpPercent(_hpPercent);
}

void SoldierCardLook::setAvatarVisible(bool visible) {
    if (_avatar) _avatar->setVisible(visible);
}

void SoldierCardLook::showBattleCard() {
    if (_card) _card->showBattleCard();
}

void SoldierCardLook::clearEft() {
    if (_eftUpLayer) _eftUpLayer->removeAllChildren();
}

bool SoldierCardLook::playImgAnimation(const std::string& name, bool loop, std::optional<platform::Vec2> targetPos,
                                       int hits, MoveCallback onMove, FrameCallback onFrame) {
    // False tells the caller that nothing was played and that neither callback will come.
    if (!_card) return false;
    _card->playImgAnimation(name, loop, targetPos, hits, std::move(onMove), std::move(onFrame));
    return true;
}

void SoldierCardLook::playDeath(bool skip) {
    if (!_avatar) return;
    // A skipped death hides the avatar at once, with neither fade nor effect.
    if (skip) {
        _avatar->setVisible(false);
        return;
    }
    Soldier* s = soldier();
    const auto field = s ? s->getField() : nullptr;
    // The last of a side without replacements leaves with the death effect.
    const bool last = !field || field->standbyCount(s->getSide()) == 0;
    // Held weakly because the soldier may be gone when the fade ends 0.8 s later. Whether it is
    // the last of its side is decided now, not at that later moment.
    std::weak_ptr<platform::Node> unit = s ? s->shared_from_this() : nullptr;
    _avatar->runAction(platform::Sequence::create({
        platform::FadeOut::create(0.8f),
        platform::Hide::create(),
        platform::CallFunc::create([unit, last] {
            auto node = unit.lock();
            if (!node || !last) return;
            CCSArmatureOptions options;
            options.animation = ArmatureMovement(0);
            options.loop = 0;
            options.onMovement = [](const std::shared_ptr<platform::Armature>& armature,
                                    platform::MovementEventType type, const std::string&) {
                // The effect takes itself off the soldier when its movement completes. It hangs on
                // the soldier, not on the avatar, which is hidden by then.
                if (armature && type == platform::MovementEventType::COMPLETE) armature->removeFromParent();
            };
            if (auto effect = loadCCSArmature("other", "deadef", options)) node->addChild(effect, kDeathEffectZOrder);
        }),
    }));
}

void SoldierCardLook::playDodge() {
    Soldier* s = soldier();
    // A soldier is found only through an existing avatar, so _avatar needs no check of its own
    // below.
    if (!s || s->getSkip()) return;
    showTip(Dodge, "dodge", std::nullopt, "");
    // Side 1 jumps 100 towards -x, the other side towards +x. The way back is an equal relative
    // move in half the time, so the avatar ends where it stood.
    const float side = s->getSide() == 1 ? -1.f : 1.f;
    _avatar->runAction(platform::Sequence::create(
        {platform::MoveBy::create(0.1f, {100 * side, 0}), platform::MoveBy::create(0.05f, {-100 * side, 0})}));
}

void SoldierCardLook::showHurtEft(const SkillVo& skill, bool ally, int idx) {
    if (Soldier* s = soldier()) EftsManager::setHurtEft(*s, skill, ally, idx);
}

// ---- hit numbers and tips ----

std::shared_ptr<platform::Node> SoldierCardLook::dropBlood_(double value, int kind) {
    Soldier* s = soldier();
    if (!s || s->getSkip()) return nullptr;
    // A critical value above 0 gets the "crit" label and the "y" font; 0 or below gets "crit2" and
    // "g". Only the number's node is returned, not the label's.
    if (kind == T_CRIT && value > 0) {
        showTip(CritLabel, "crit", std::nullopt, "");
        return showTip(HitNumber, "", value, "y");
    }
    if (kind == T_CRIT) {
        showTip(CritLabel, "crit2", std::nullopt, "");
        return showTip(HitNumber, "", -value, "g");
    }
    // The empty font lets numberFont choose by the sign of the value.
    return showTip(HitNumber, "", value, "");
}

// A number of 0 still counts as a value and is shown as 0.
void SoldierCardLook::showEftType(int kind, const std::string& image, double number, const std::string& font) {
    // The buff pool gives a value below 0 for a tip that shows none.
    showTip(kind, image, number < 0 ? std::nullopt : std::optional<double>(number), font);
}

std::shared_ptr<platform::Node> SoldierCardLook::showTip(int mode, const std::string& picture,
                                                             std::optional<double> value, const std::string& font) {
    Soldier* s = soldier();
    if (!s || s->getSkip()) return nullptr;
    auto holder = createEftObj(picture, value, font);
    if (!holder) return nullptr;
    const auto field = s->getField();
    platform::Random* random = field ? field->getLookRandom() : nullptr;
    // A shift of -10 to 0 keeps repeated tips from lying exactly on each other. With -4, a
    // critical label for a soldier at (100, 200) starts at (96, 260). Without a random source the
    // shift is 0.
    const float dx = random ? static_cast<float>(random->random(-10, 0)) : 0;
    holder->setPosition(holder->getPosition().x + dx, holder->getPosition().y + dyOf(mode));
    for (const auto& child : holder->getChildren()) {
        child->setOpacity(0);
        child->setScale(startScaleOf(mode));
        // Each node gets a motion of its own, and the holder runs one too, so the two combine: a
        // gain rises 60 + 60 = 120, and a hit number peaks at 1.6 * 1.6 = 2.56.
        child->runAction(motionOf(mode));
    }
    holder->runAction(motionOf(mode));
    // A second limit on the holder's life: whichever removal comes first takes it away.
    holder->runAction(
        platform::Sequence::create({platform::DelayTime::create(static_cast<float>(kHolderLife)), platform::RemoveSelf::create()}));
    return holder;
}

std::shared_ptr<platform::Node> SoldierCardLook::createEftObj(const std::string& picture, std::optional<double> value,
                                                              const std::string& font) {
    Soldier* s = soldier();
    const auto field = s ? s->getField() : nullptr;
    const auto hurtNode = field ? field->getHurtEftNode() : nullptr;
    // A hurt node can be found only through a soldier, so past this line s is not null.
    if (!hurtNode) return nullptr;
    auto holder = platform::Node::create();
    std::shared_ptr<platform::Sprite> image;
    std::shared_ptr<platform::LabelAtlas> number;
    float wp = 0, wn = 0;
    if (!picture.empty()) {
        image = platform::Sprite::create(kTipFolder + picture + ".png");
        image->setAnchorPoint({0.5f, 0.5f});
        wp = image->getContentSize().width;
    }
    if (value) {
        // The strip starts at '0', so ':' picks the glyph right after '9', which stands in front
        // of the digits.
        number = platform::LabelAtlas::create(":" + wholeNumber(*value), numberFont(font, *value), kDigitWidth,
                                              kDigitHeight, '0');
        number->setAnchorPoint({0.5f, 0.5f});
        wn = number->getContentSize().width;
    }
    // The picture and the number stand side by side around the holder's origin.
    if (image) {
        // Each part is shifted by half the other's width. With a picture 40 wide and a number 60
        // wide, the centres are -30 and 20: the picture covers -50 to -10, the number -10 to 50,
        // and the pair is centred. A part alone stays at 0.
        image->setPosition(-wn / 2, 0);
        holder->addChild(image);
    }
    if (number) {
        number->setPosition(wp / 2, 0);
        holder->addChild(number);
    }
    // The holder belongs to the hurt node, so the tip stays where it appeared even if the soldier
    // moves on.
    holder->setPosition(s->getPosition());
    hurtNode->addChild(holder);
    return holder;
}

std::string SoldierCardLook::numberFont(const std::string& font, double value) {
    // A given font wins over the sign. With none, 120 and 0 use num_r.png and -120 uses num_g.png.
    const std::string letter = !font.empty() ? font : (value >= 0 ? "r" : "g");
    return "ui/numbers/num_" + letter + ".png";
}
