#pragma once
// The small head card of a pet in battle: its icon over the quality frame, a badge with
// the stored charges, a guide ring and hand for new players, and a glow behind it. The
// battle lines the cards of the pets whose energy is full along the bottom of the screen
// and hears a tap on a card as the pet's position.
//
// The tap is heard before the scene's own listeners (a capture listener) and is not
// swallowed, so whatever lies under the card still sees the touch.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform {
class Armature;
class Label;
class Sprite;
}  // namespace platform

class HeadCard : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kFrame = "ui/public/public_500.png";
    // The art of a card whose pet has no row: a sample pet's code, so the card still
    // shows a face.
    static constexpr const char* kFallbackCode = "pet10001";
    static constexpr float kTapLimit = 20;
    static constexpr int kGuideLevel = 30;  // the guide shows below this team level
    static constexpr int kCapturePriority = -10;

    // The card of the pet at the owner's position `index`; `kind` and `show` are the
    // owner's and change nothing here. The card's touch is on.
    static std::shared_ptr<HeadCard> create(const std::shared_ptr<Pet>& pet, int kind, int index, bool show);
    const char* kind() const override { return "HeadCard"; }

    // Called with the card's index on a tap.
    void setHandler(std::function<void(int)> handler) { _func = std::move(handler); }
    HeadCard& setTouch(bool flag);
    bool hasTouch() const { return _touch.isRegistered(); }
    void setIcon(const std::string& image);
    void setIconBg(const std::string& image);

    // One charge more or less; above one stored charge the badge reads "+" and the extra.
    void addEnergyCount();
    void minusEnergyCount();
    int getEnergyCount() const { return _energyCount; }
    void setEnergyCount(int count) { _energyCount = count; }

    // The ring and the hand, once, for a player below team level 30 who fights by hand.
    void showGuide(bool autoFight);
    void removeGuide();
    void setFireEffect();

    platform::Size getSize() const { return getContentSize(); }
    const std::shared_ptr<Pet>& getPetData() const { return _petData; }
    int getIndex() const { return _index; }
    bool isRunBottomed() const { return _isRunBottomed; }
    void setRunBottomed(bool flag) { _isRunBottomed = flag; }

    const std::shared_ptr<platform::Label>& badge() const { return _moreLbl; }
    const std::shared_ptr<platform::Armature>& chargeEffect() const { return _eftui; }
    const std::shared_ptr<platform::Armature>& guideRing() const { return eft; }
    const std::shared_ptr<platform::Armature>& guideHand() const { return eft2; }
    const std::shared_ptr<platform::Sprite>& icon() const { return _icon; }
    const std::shared_ptr<platform::Sprite>& frame() const { return _iconBg; }

private:
    void build();
    void updateBadge();
    void replace(std::shared_ptr<platform::Sprite>& sprite, const std::string& image, int z);
    bool hits(platform::Vec2 world) const;

    std::shared_ptr<Pet> _petData;
    int _index = 0;
    int _energyCount = 1;
    bool _isRunBottomed = false;
    bool _guideShown = false;
    std::function<void(int)> _func;
    std::shared_ptr<platform::Sprite> _iconBg;
    std::shared_ptr<platform::Sprite> _icon;
    std::shared_ptr<platform::Armature> _eftui;
    std::shared_ptr<platform::Label> _moreLbl;
    std::shared_ptr<platform::Armature> eft;
    std::shared_ptr<platform::Armature> eft2;
    std::shared_ptr<platform::Armature> _effectEnBack1;
    platform::Registration _touch;
    platform::Vec2 _pressedAt;
};
