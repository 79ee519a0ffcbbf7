#pragma once
// A paged container: pages side by side, 640 apart, and a strip of cells above them, one
// per page, that picks the current page. A tap on a cell marks a page move pending until
// the pages report where they settled (a page event), so taps during a move are
// collected into one.
#include <memory>

#include "platform/ui/ScopedNode.h"
#include "platform/scene/Layer.h"

namespace platform::ui {
class ListView;
}

class UIBasePageView : public platform::ScopedNode<platform::Layer> {
public:
    static constexpr float kPageWidth = 640;
    static constexpr float kListWidth = 630;
    static constexpr float kListHeight = 138;
    static constexpr float kCellWidth = 106;
    static constexpr float kCellHeight = 110;
    static constexpr int kVisibleCells = 6;
    static constexpr float kScrollSeconds = 0.5f;

    static std::shared_ptr<UIBasePageView> create();
    UIBasePageView();
    const char* kind() const override { return "UIBasePageView"; }

    void addPanel(const platform::NodePtr& page);
    // Stores the page and highlights its cell; the pages themselves stay.
    void setCurrentIndex(int index);
    int getCurrentIndex() const { return _currentIndex; }
    int getPageCount() const { return _pageCount; }
    bool isMovePending() const { return _movePending; }

    // A tap on cell `index` (from 1).
    void onCellClicked(int index);
    // The pages report a page event; anything but a click settles a pending move.
    void onPageEvent(int page, bool isClick);

    const std::shared_ptr<platform::ui::ListView>& getCellList() const { return _list; }
    const platform::NodePtr& getContainer() const { return _container; }

private:
    void build();
    void highlight(int index);
    void scrollToCell(int index);

    int _pageCount = 0;
    int _currentIndex = 1;
    bool _movePending = false;
    platform::NodePtr _container;
    std::shared_ptr<platform::ui::ListView> _list;
};
