#pragma once
// The album bonus panel under an album's cards (layout ccs/fashions/AlbumNode.json, which
// the battle pet album and the outfit album share): the summed bonus of every complete set,
// one row per effect type, two to a line, 50 apart with a divider under each line. Without
// a complete set it says so, hides its arrow and cannot open; a tap released on it opens it
// upward in eight steps 0.01 s apart to 595 plus the screen's extra height (the arrow
// turns, the background shows), the next tap closes it at once; a tap while it opens is
// ignored. Each album gives the panel its title, its empty line and its rows.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class AlbumBonusPanel : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/fashions/AlbumNode.json";
    static constexpr const char* kDivider = "ui/public/public_222.png";
    static constexpr float kClosedHeight = 140, kOpenHeight = 595, kLineStep = 50, kValueGap = 80;
    static constexpr int kSteps = 8;
    using Rows = std::vector<std::pair<std::string, std::string>>;

    const char* kind() const override { return "AlbumNode"; }
    void showMore();
    bool isOpen() const { return _open; }
    bool canOpen() const { return _canOpen; }
    // The bonus rows: {name, value} texts in the panel's order.
    Rows rows() const;

protected:
    // Loads the layout with its title and empty line, and lays out the {name, value} rows.
    void build(int titleText, int noneText, const Rows& rows);

private:
    void setHeight(float height);

    std::shared_ptr<platform::Node> _rows;
    bool _open = false, _canOpen = false, _moving = false;
};
