#pragma once
// The developers' grid editor with an animation preview: a 20 by 20 grid of square cells
// over a screen-wide square whose lower-left corner stands at (0, 320). A touch toggles
// the rectangle of cells between where it began and where it ended; "save" writes the
// selected indexes to "rect.config" in the writable folder as "{1,2,21}".
#include <array>
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Layer.h"
#include "platform/ui/Screen.h"

namespace platform {
class Armature;
class DrawNode;
class Node;
namespace ui {
class Button;
class EditBox;
}  // namespace ui
}  // namespace platform

class EditLayer : public platform::ui::Screen<platform::Layer> {
public:
    static constexpr int kColumns = 20;
    static constexpr int kRows = 20;
    static constexpr float kBottom = 320;
    static constexpr const char* ARMATURE_FILE = "animation/NewAnimation/NewAnimation.json";
    static constexpr const char* ARMATURE = "NewAnimation";
    static constexpr const char* CELL_IMAGE = "public/BlueButton.png";
    static constexpr const char* CONFIG_FILE = "rect.config";


    float cellWidth() const;
    // Index of the cell under a point of the layer (column 1..20 + 20 x row 0..19); 0 off
    // the grid.
    int cellAt(platform::Vec2 point) const;
    // Toggles every cell of the rectangle with these two cells at its corners.
    void toggleRect(int fromIndex, int toIndex);
    bool isSelected(int index) const;
    // "{" the selected indexes ascending, separated by "," "}".
    std::string configText() const;
    // Replaces "rect.config" in the writable folder; false when it cannot be written.
    bool save();

    // Moves the preview to the point typed into the "X" and "Y" boxes.
    void movePreview();
    // Pauses the preview, or resumes it when paused.
    void togglePause();
    platform::Armature* preview() const { return _armature.get(); }
    platform::Node* cells() const { return _cells.get(); }

private:
    void init() override;
    void drawGrid();
    void refreshCells();
    void updatePauseText();

    std::array<bool, kColumns * kRows + 1> _selected{};  // by index; slot 0 unused
    std::shared_ptr<platform::Armature> _armature;
    std::shared_ptr<platform::Node> _cells;
    std::shared_ptr<platform::DrawNode> _lines;
    std::shared_ptr<platform::ui::EditBox> _x;
    std::shared_ptr<platform::ui::EditBox> _y;
    std::shared_ptr<platform::ui::Button> _pause;
};
