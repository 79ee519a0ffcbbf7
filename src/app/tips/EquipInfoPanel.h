#pragma once
// What the equipment tip's panels share: their layout loaded into the panel (anchored at
// its corner, the panel taking its size) and their labels written with the tip's outline.
#include <memory>
#include <string>

#include "platform/scene/Node.h"

class EquipInfoPanel {
public:
    // The layout's root, added to `panel`; null when the layout is missing.
    static platform::NodePtr load(platform::Node& panel, const char* layout);
    // Writes the label of that name under `root`, outlined; nothing when there is none.
    static void setText(const platform::NodePtr& root, const std::string& name, const std::string& value);
};
