#pragma once
// The guild copy's chapter list, view "GuildCopy" of folder "guild" (system 2930): the
// top and bottom bars around a list of the shown maps, the highest at the top and map 1 at
// the bottom, every second row mirrored. It opens where the last map choice left it, else,
// while the map being fought is below 3, at its third row so that maps 1 to 3 show. A
// chosen map asks the server for the map and opens its stage screen on the reply. When the
// copy resets under it the list is built again from the server's copy.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildCopyBtm;
class GuildCopyCell;
class GuildCopyTop;

class SourceListView;

class GuildCopy : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* FOLDER = "guild";
    static constexpr const char* VIEW = "GuildCopy";
    static constexpr const char* kLayoutOverBackdrop = "ccs/guild/GuildCopy.json";
    static constexpr const char* kBackground = "bg/Guild_bg_026.png";
    static constexpr uint8_t kBackgroundOpacity = 178;  // 70 %

    GuildCopy();
    ~GuildCopy() override;
    const char* kind() const override { return "GuildCopy"; }
    void receive(const platform::Json&) {}

    // The list afresh from the stored copy, at the saved place or the third row.
    void buildList();
    void onChoose(int64_t mapID);

    // The rows made now (those in view), top first.
    std::vector<std::shared_ptr<GuildCopyCell>> cells() const;
    SourceListView* list() const { return _list.get(); }
    GuildCopyTop* top() const { return _top.get(); }
    GuildCopyBtm* bottom() const { return _btm.get(); }

private:
    void init() override;

    std::shared_ptr<GuildCopyTop> _top;
    std::shared_ptr<GuildCopyBtm> _btm;
    std::shared_ptr<SourceListView> _list;
    std::unique_ptr<std::vector<platform::Json>> _shown;  // the shown maps, map 1 first
};
