#pragma once
// What the boards on the guild score layout share (the guild copy's damage ranking, the
// secret realm's rank): the player's own three figures under their heads with a note, and
// a list of fixed-height cells top down in the order given, scrolling when they are more
// than the list shows.
#include <cstddef>
#include <functional>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/scene/Node.h"

class ScoreBoard : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/guild/GuildScore.json";
    static constexpr float kListWidth = 490, kListHeight = 430, kCellHeight = 130;

protected:
    struct Figures {
        std::string title, rankHead, rank, scoreHead, score, thisHead, thisValue, note;
    };
    void showFigures(const Figures& figures);
    // The list in "listPanel", cell i (from 0) made by `cellAt(i)`; no cell is made when
    // the layout has no list panel.
    void showList(size_t count, const std::function<platform::NodePtr(size_t index)>& cellAt);
};
