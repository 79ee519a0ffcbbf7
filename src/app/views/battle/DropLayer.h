#pragma once
// The older drop screen: a chest pops up and the battle's drops come out of it one after
// another, grouped by kind, four to a row; a tap once all are out goes on to the level-up
// screen, the arena or the campaign. No flow opens it (only the older win screen does).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/battle/ShadedResult.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class DropLayer : public ShadedResult {
public:
    static constexpr const char* kLayout = "ccs/battleDropLayer.json";
    static constexpr float kDropGap = 0.2f;

    explicit DropLayer(const platform::Json& record);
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
    void init() override;
    void showDrops();

    std::unique_ptr<platform::Json> _data;
    bool _canContinue = false;
    bool _continued = false;
};
