#pragma once
// The album tab of the outfit screen: one AlbumCell per outfit set by set id, then one
// "???" cell, in a horizontal list 624 by 450, and the panel of the summed bonus of the
// complete sets under it. Built afresh each time the tab is chosen; it does not follow
// later changes.
#include <memory>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class AlbumCell;
namespace fashions {
class AlbumNode;
}  // namespace fashions

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class FashionAlbumView : public platform::ui::Screen<platform::Node> {
public:
    static constexpr float kListWidth = 624, kListHeight = 450, kLeft = 8, kPanelBottom = 0, kListBottom = 160;

    FashionAlbumView();
    ~FashionAlbumView() override;
    const char* kind() const override { return "FashionAlbumView"; }

    const std::vector<std::shared_ptr<AlbumCell>>& cells() const { return _cells; }
    const std::shared_ptr<fashions::AlbumNode>& panel() const { return _panel; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    void init() override;
    std::vector<std::shared_ptr<AlbumCell>> _cells;
    std::shared_ptr<fashions::AlbumNode> _panel;
    std::shared_ptr<platform::ui::ListView> _list;
};
