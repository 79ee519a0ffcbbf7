#pragma once
// The older drop screen: a chest pops up and the battle's drops come out of it one after
// another, grouped by kind, four to a row; a tap once all are out goes on to the level-up
// screen, the arena or the campaign. No flow opens it (only the older win screen does).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/ScopedNode.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class DropLayer : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/battleDropLayer.json";
    static constexpr float kDropGap = 0.2f;

    static std::shared_ptr<DropLayer> create(const platform::Json& record);
    DropLayer();
    ~DropLayer() override;
    const char* kind() const override { return "DropLayer"; }

    struct Place {
        int64_t objectID = 0;
        int64_t count = 0;
        platform::Vec2 at;
        bool withCount = false;
    };
    // Where each drop goes: kinds 1 to 8 in order, four to a row, each kind on rows of its own.
    static std::vector<Place> dropPlaces(const platform::Json& drops);

    bool canContinue() const { return _canContinue; }
    void onContinue();

    void onExit() override;

private:
    void build();
    void showDrops();
    platform::NodePtr find(const std::string& name) const;

    std::unique_ptr<platform::Json> _data;
    std::shared_ptr<platform::Node> _node;
    bool _canContinue = false;
    bool _continued = false;
};
