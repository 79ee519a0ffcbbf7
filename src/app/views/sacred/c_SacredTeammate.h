#pragma once
// One of the five seats of the sacred lobby's room. Every seat shows its
// number's badge; an empty seat shows only the add image, fading out and in; an
// occupied seat shows the member's name top to bottom, the VIP level, the
// server, the head, the captain's or the ready mark, the title in its colour
// and the fight point. The whole seat is a button that reports its number and
// lets the touch go on to the lobby, which drags seats.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_SacredTeammate : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kSlotLayout = "ccs/sacred/c_SacredTeammate.json";
    static constexpr const char* kCaptainMark = "ui/sacred/Sanctuary_icon_002.png";
    static constexpr const char* kReadyMark = "ui/sacred/Sanctuary_icon_001.png";
    // The badge of seat n is Pet_icon_00(n + 4).
    static constexpr const char* kBadges[] = {"ui/battlePet/Pet_icon_005.png", "ui/battlePet/Pet_icon_006.png",
                                              "ui/battlePet/Pet_icon_007.png", "ui/battlePet/Pet_icon_008.png",
                                              "ui/battlePet/Pet_icon_009.png"};
    static constexpr int kTextPower = 125045, kTextVip = 199164;
    static constexpr float kNameSize = 20, kFade = 1.5f;
    static constexpr int kNameQuality = 2, kNameOutline = 2;
    // The layout's origin lies 75 left of and 40 below the seat's position.
    static constexpr float kLeft = 75, kBelow = 40;
    // The captain's mark stands higher than the ready mark.
    static constexpr float kCaptainMarkRaise = 30;

    c_SacredTeammate();
    ~c_SacredTeammate() override;
    const char* kind() const override { return "c_SacredTeammate"; }

    // `record` a slot of the room (empty without `roleID`), `slot` 1 to 5.
    void setData(const platform::Json& record, int slot);
    void onButtonClicked(std::function<void(int slot)> fn) { _clicked = std::move(fn); }

    int slot() const { return _slot; }
    bool occupied() const { return _occupied; }
    const platform::Json& record() const { return *_record; }
    // The name's characters, top to bottom.
    std::string verticalName() const;

private:
    void init() override;

    std::unique_ptr<platform::Json> _record;
    std::function<void(int)> _clicked;
    int _slot = 0;
    bool _occupied = false;
    float _markY = 0;
};
