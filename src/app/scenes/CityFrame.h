#pragma once
// What the city asks of the header and the footer it frames its views with. The city
// scene makes them by name (CityScene::registerFrame) from the views above it and reaches
// them only through these calls; a frame answers the ones it has and ignores the rest.
#include <cstdint>
#include <optional>

#include "platform/scene/Node.h"

class CityFrame : public platform::Node {
public:
    // The shown values again: at once, or rolling from the last shown ones.
    virtual void updateUI(bool /*animate*/) {}
    virtual void updateFace() {}
    virtual void updateName() {}
    // Every red point, or only the one of a system.
    virtual void updateRedPoint(std::optional<int64_t> /*systemID*/) {}
};
