#pragma once
// "c_TopItemListView": the strip of entries at the top of a paged screen, one entry per
// page, the selected one highlighted, with a left and a right arrow. Its owner fills it
// with nodes of its own and keeps it in step with its page view both ways: the strip
// tells the delegate the new position, and the owner selects the page turned to.
//
// The blocking layer that the owner raises over a page change belongs to the strip: it
// goes when the strip leaves the stage, so a screen closed before the owner lowers it
// leaves no scene deaf to touches.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/common/c_Base.h"
#include "platform/core/Geometry.h"

namespace platform {
class Armature;
class LayerColor;
namespace ui {
class ListView;
}
}  // namespace platform

class c_TopItemListView : public c_Base {
public:
    static constexpr float kViewWidth = 530;
    static constexpr float kItemWidth = 110, kItemHeight = 120;
    static constexpr int kContentEffectTag = 1;
    static constexpr int kEntryEffectTag = 2;
    static constexpr int kOwnerNodeTag = 2;
    static constexpr int kBlockZOrder = 10000;

    struct Options {
        platform::Vec2 offset;           // where each owner's node stands in its entry
        bool selectedEffect = false;     // one effect that moves to the selected entry
    };

    void init() override;
    void setData(std::vector<platform::NodePtr> nodes);
    void setData(std::vector<platform::NodePtr> nodes, const Options& options);
    int getIndexSelected() const { return _index; }
    // A position outside 1 to the entry count, or the selected one, changes nothing.
    void setIndexSelected(int position);
    void setDelegate(std::function<void(int)> onIndexChanged) { _delegate = std::move(onIndexChanged); }
    // The entry at a position from 1; the owner's node is its content's child tagged 2.
    platform::ui::WidgetPtr getItemByIdx(int position) const;
    void onLeftClicked();
    void onRightClicked();
    void setTouchSwallowEnabled(bool flag);
    bool hasBlockingLayer() const { return !_layer.expired(); }

    // The highlight of the current screen: "eft_ui_65" on views 900 and 420.
    static const char* effectName();
    // The effect of the entry at a position: in its content, or on the entry itself.
    std::shared_ptr<platform::Node> effectAt(int position) const;

    void onNodeExit(platform::Node& node) override;

private:
    void updateView();
    std::shared_ptr<platform::Node> makeEffect() const;
    std::shared_ptr<platform::ui::ListView> list() const;

    std::vector<platform::NodePtr> _data;
    int _index = 1;
    Options _options;
    std::function<void(int)> _delegate;
    std::weak_ptr<platform::LayerColor> _layer;
};
