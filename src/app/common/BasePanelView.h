#pragma once
// A titled frame with a return button, from its own layout or from a node of the
// caller's layout that already holds the frame's widgets (the view then stands beside
// that node and takes it as its root). On a taller screen the frame reaches down by the
// extra height while its top widgets stay where they are.
//
// Its user sets the title and the return action right after making it; until then the
// return button does nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ScopedNode.h"
#include "platform/scene/Node.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

class BasePanelView : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/arena/BasePanelView.json";
    static constexpr const char* kReturnTarget = "views.arena.BasePanelView.btnReturn";

    static std::shared_ptr<BasePanelView> create(const platform::NodePtr& node = nullptr,
                                                 const std::optional<std::string>& title = std::nullopt);
    BasePanelView();
    ~BasePanelView() override;
    const char* kind() const override { return "BasePanelView"; }

    void setTitle(const std::string& text);
    // The return button grows to 1.1 while held and runs `fn`, or onBtnClose without one.
    void setReturnListener(std::function<void()> fn = {});
    virtual void onBtnClose() {}

    const platform::NodePtr& getRoot() const { return _root; }
    const std::shared_ptr<platform::ui::Text>& getTitleLabel() const { return _lblTitle; }

private:
    void build(const platform::NodePtr& node, const std::optional<std::string>& title);

    platform::NodePtr _root;
    std::shared_ptr<platform::ui::Text> _lblTitle;
    std::shared_ptr<platform::ui::Button> _btnReturn;
};
