#pragma once
// What the level hub asks of a piece it lays out without knowing its class (see
// LevelHubCells): a daily map button reports its tap with its page position and gives the
// picture the selection effect stands behind; a daily map page starts its entrance when it
// becomes the page shown. Each has a default that does nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/Node.h"

class LevelHubPiece {
public:
    virtual ~LevelHubPiece() = default;
    // The tap of the piece, with its page position.
    virtual void setClickHandler(std::function<void(int64_t page)> handler) { (void)handler; }
    // The picture the hub's selection effect goes behind; null for none.
    virtual std::shared_ptr<platform::Node> getImg() const { return nullptr; }
    // The piece has become the page shown (or its entrance effect has ended).
    virtual void setMoveMent() {}
    // The panel the hub plays its entrance effect on; null for none.
    virtual std::shared_ptr<platform::Node> getPanelNode() const { return nullptr; }
};
