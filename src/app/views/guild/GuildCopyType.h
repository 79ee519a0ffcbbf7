#pragma once
// The stage screen of one guild copy map, view "GuildCopyType" of folder "guild", opened
// with {index: the map id}: the map's name, its three groups (GuildCopyBtn) as the map's
// last information shows them, the treasure with its mark, and the copy's top and bottom
// bars in their stage arrangement. The treasure asks for the map's boxes and opens the
// treasure screen on the reply.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildCopyBtm;
class GuildCopyBtn;
class GuildCopyTop;

class GuildCopyType : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildCopyType";
    static constexpr const char* kLayoutOverBackdrop = "ccs/guild/GuildCopyType.json";
    static constexpr const char* kBackground = "bg/Guild_bg_025.png";
    static constexpr float kTreasureGrow = 1.1f;

    GuildCopyType();
    ~GuildCopyType() override;
    const char* kind() const override { return "GuildCopyType"; }
    void receive(const platform::Json& data);

    void onTreasure();
    int64_t mapID() const { return _mapID; }
    GuildCopyBtn* group(int g) const;
    GuildCopyTop* top() const { return _top.get(); }
    GuildCopyBtm* bottom() const { return _btm.get(); }

private:
    void init() override;

    std::shared_ptr<GuildCopyTop> _top;
    std::shared_ptr<GuildCopyBtm> _btm;
    std::array<std::shared_ptr<GuildCopyBtn>, 3> _groups{};
    std::unique_ptr<platform::Json> _row;
    int64_t _mapID = 0;
};
