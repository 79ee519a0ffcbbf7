#pragma once
// The guild copy's chapter awards: every map with its award items and its state, those
// that can be taken first, then the maps not yet passed, then those taken, and a line
// naming the map being fought. Taking an award reads the listing again and rebuilds the
// list, so the map moves to the taken ones at the end.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class GuildAwardCell;

namespace platform::ui {
class ScrollView;
}

class GuildAward : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildAward.json";
    static constexpr float kListWidth = 491, kListHeight = 460, kCellHeight = 163, kSlide = 491, kSlideSeconds = 0.2f;
    static constexpr int kTextTitle = 116004, kTextClose = 116114, kTextCurrent = 116118;

    GuildAward();
    const char* kind() const override { return "GuildAward"; }

    // The list afresh from the guild store's listing; `slide` moves the rows in.
    void buildList(bool slide);
    const std::vector<std::shared_ptr<GuildAwardCell>>& cells() const { return _cells; }

private:
    std::shared_ptr<platform::ui::ScrollView> _list;
    std::vector<std::shared_ptr<GuildAwardCell>> _cells;
};
