#pragma once
// The album's bonus panel under the cards: the sum of every complete set's effects, one row
// per effect type, two to a line. Without a complete set it says so and cannot open; a tap
// opens it upward in steps (the arrow turns, the background shows) and the next tap closes
// it at once. A tap while it is opening is ignored.
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class AlbumNode : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/fashions/AlbumNode.json";
    static constexpr const char* kDivider = "ui/public/public_222.png";
    static constexpr int kTextTitle = 101098, kTextNone = 101099;
    static constexpr float kClosedHeight = 140, kOpenHeight = 595, kLineStep = 50, kValueGap = 80;
    static constexpr int kSteps = 8;

    static std::shared_ptr<AlbumNode> create();
    const char* kind() const override { return "AlbumNode"; }
    void showMore();
    bool isOpen() const { return _open; }
    bool canOpen() const { return _canOpen; }
    std::shared_ptr<platform::Node> ui(const std::string& name) const;
    // The bonus rows: {name, value} texts in the panel's order.
    std::vector<std::pair<std::string, std::string>> rows() const;

private:
    void build();
    void setHeight(float height);

    std::shared_ptr<platform::Node> _root;
    std::shared_ptr<platform::Node> _rows;
    bool _open = false, _canOpen = false, _moving = false;
};
