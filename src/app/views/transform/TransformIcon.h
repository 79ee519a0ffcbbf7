#pragma once
// The pet icon of the transform dialogs: the kind's icon with its name below, in its
// quality colour, put into a holder of the dialog's layout.
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class TransformIcon {
public:
    static constexpr float kNameGap = 58;
    // Replaces what the holder carried by the icon of the pet row.
    static void fill(const std::shared_ptr<platform::Node>& holder, const platform::Json& row);
};
