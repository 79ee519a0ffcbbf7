#pragma once
// What the campaign's chapter cells and the dungeon tab's entries share: the chapter cell
// layout, the pet in its round frame, the effect and the bobbing sign of the entry being
// fought, and the frame's taps read past the page view's drags (PageCellPress).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

namespace platform {
class Sprite;
}

class ChapterFrameCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/mission/MissionCell.json";
    static constexpr const char* kStencil = "ui/mission/dungeon_059.png";
    static constexpr const char* kFightEffect = "eft_ui_204";
    static constexpr float kSignBob = 6, kSignSeconds = 0.5f;

protected:
    // The pet's icon clipped round in the icon panel; null when the pet has no icon.
    std::shared_ptr<platform::Sprite> placePet(int64_t petID);
    // The fight effect, and the sign bobbing by `bob` (first down when negative).
    void showFighting(float bob);
    // A tap on the frame (not a drag of the page) calls `onTap` while the cell is on the stage.
    void listenToFrame(std::function<void(platform::ui::Widget*)> onTap);
};
