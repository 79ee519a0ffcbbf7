#pragma once
// A cell of the transform pickers: the shared pet-selection cell of the source pet, with
// its select button shown and the lines of a transform candidate: name and grade, level,
// potential level and, once awakened, the awakening. For a target kind the cell shows that
// kind's icon, name and quality colour over the source's growth, as the source would
// carry it over. The experience lines are hidden.
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Json.h"

class Pet;
class SeleSpriteCell;
namespace platform {
class Node;
}

class TransformPickerCell {
public:
    static constexpr int kTextLevel = 200011, kTextPotential = 115027, kTextAwake = 115028, kTextChoose = 200058;

    static std::shared_ptr<SeleSpriteCell> create(const std::shared_ptr<Pet>& pet, int position,
                                                  std::weak_ptr<platform::Node> delegate,
                                                  const std::optional<platform::Json>& target,
                                                  std::function<void()> onPick);
};
