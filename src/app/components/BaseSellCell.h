#pragma once
// The base of the cells in which the player picks objects to sell or to feed: the art
// with its quality frame, name, grade, level and price, a selected mark and stars. A tap
// on the art opens the object's information (btnIconClick) and tells the list not to
// select the row: the list asks getBtnIconPressed before it toggles the row.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Pet;

namespace platform::ui {
class Text;
}

class BaseSellCell : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init, which every seller's cell runs after it is made.
    static constexpr const char* kCellLayout = "ccs/sellCell.json";
    static constexpr float kMoveLimit = 30;
    static constexpr int kTextLevel = 200011;

    // Call init after making it shared.
    void init() override;
    const char* kind() const override { return "BaseSellCell"; }
    virtual void btnIconClick() {}
    // With a flag, takes it; without, plays the click sound and flips the selected mark.
    std::pair<int, bool> updSelect(std::optional<bool> flag = std::nullopt);
    bool getBtnIconPressed() const { return _btnIconPressed; }
    void setBtnIconPressed(bool flag) { _btnIconPressed = flag; }
    bool isSelected() const { return _isSelected; }

protected:
    // A piece of gear from its configuration row: icon in its quality frame, name in the
    // quality colour, enhance level (none at 0), the refine badge after the name with its
    // line (hidden at refine 0) and the price; the grade labels stay empty.
    void fillGear(const platform::Json& row, int64_t enhance, int64_t refine, const std::string& refineLine,
                  int64_t price);

    // The art of `row` (its picture named by `codeField`) in the frame of `quality`, and its
    // name in the quality's colour; the name's label.
    std::shared_ptr<platform::ui::Text> fillHead(const platform::Json& row, const char* codeField, int64_t quality);
    // A pet's art and name: its row's "code1" in the pet's quality.
    std::shared_ptr<platform::ui::Text> fillPetHead(const Pet& pet);

    int _index = 0;
    bool _isSelected = false;
    bool _btnIconPressed = false;
    bool _isMoving = false;
    platform::Vec2 _start;
};
