#pragma once
// One relic of the robbing screen's strip: the common icon of the relic with its name
// below, the relic frame of its quality, the relic type badge at three quarters size in the
// upper left corner, and a red point while every fragment of the relic is held. The whole
// item is drawn at 0.9 scale. It holds nothing that outlives it.
#include <cstdint>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

namespace holy {

class HolyIcon : public platform::Node {
public:
    static constexpr float kScale = 0.9f;
    static constexpr float kBadgeScale = 0.75f;
    static constexpr float kFrameScale = 1.12f;
    static constexpr float kCorner = 40;  // from the icon's centre to the badge and the red point

    static std::shared_ptr<HolyIcon> create(int64_t holyTypeID);
    int64_t getHolyTypeID() const { return _holyTypeID; }
    // Null only when the relic has no row.
    const std::shared_ptr<platform::Sprite>& getRedPoint() const { return _redPoint; }
    const std::shared_ptr<platform::Node>& getIcon() const { return _icon; }

private:
    void build(int64_t holyTypeID);

    int64_t _holyTypeID = 0;
    std::shared_ptr<platform::Node> _icon;
    std::shared_ptr<platform::Sprite> _redPoint;
};

}  // namespace holy
