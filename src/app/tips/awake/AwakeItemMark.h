#pragma once
// "AwakeItemMark": the awake items the player marked as wanted, best quality first, each
// with its owned count and a delete button that unmarks it through the server. The dialog
// works on the manager's list, which it sorts in place when it opens; a delete takes the
// id out of it once the server agreed. A compose while it is open redraws the counts and
// keeps the scroll position.
#include <cstdint>
#include <memory>

#include "app/tips/TipBase.h"

namespace platform::ui {
class ListView;
}

class AwakeItemMark : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/awake/AwakeItemMark.json";
    static constexpr int kFrameTitleText = 105004, kCloseText = 101126, kTitleText = 101264, kEmptyText = 105032;
    static constexpr float kRowGap = 10;

    AwakeItemMark();
    const char* kind() const override { return "AwakeItemMark"; }
    static void installOpener();

    void onEnter() override;
    void onDelete(int64_t id);
    size_t rowCount() const;
    bool showsEmpty() const;
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    void rebuild();
    void redrawNumbers();

    int64_t _max = 0;
    std::shared_ptr<platform::ui::ListView> _list;
};
