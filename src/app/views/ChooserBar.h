#pragma once
// The frame the item choosers share: the list's picture in the city's background layer,
// and the bar under the list with the chosen and needed lines and the confirm button.
#include <functional>
#include <memory>

#include "app/components/SourceListView.h"

namespace platform {
class Node;
namespace ui {
class Button;
class Text;
class Widget;
}  // namespace ui
}  // namespace platform

class ChooserBar {
public:
    static constexpr const char* kListBg = "bg/public_168.png";
    static constexpr const char* kBarImage = "ui/public/public_128.png";
    static constexpr const char* kConfirmImage = "ui/public/public_030_up.png";
    static constexpr const char* kConfirmPressed = "ui/public/public_031_over.png";
    static constexpr float kBarY = 60;

    // Adds the bar to `view` at `z` (its labels and button above it); the button's title is
    // the text `confirmText` and a click runs `onConfirm`.
    static ChooserBar build(platform::Node& view, int z, int confirmText,
                            std::function<void(platform::ui::Widget*)> onConfirm);
    // The confirm button "btnOK" on the bar at `x`, captioned `confirmText`; a click runs
    // `onConfirm`.
    static std::shared_ptr<platform::ui::Button> addConfirm(platform::Node& view, int z, int confirmText, float x,
                                                            std::function<void(platform::ui::Widget*)> onConfirm);
    // The bar's plate "bottomBar" alone, added to `view` at `z`, for a chooser that writes
    // its own lines on it.
    static void addPlate(platform::Node& view, int z);
    // The chooser's list "listView" above the bar, `width` wide with rows `rowHeight` high,
    // clipped, its rows from `source` and the taps on its rows to `onRow`; added to `view`
    // at `z` and filled.
    static std::shared_ptr<SourceListView> addList(platform::Node& view, int z, float width, float rowHeight,
                                                   SourceListView::Source source, SourceListView::RowTap onRow);

    std::shared_ptr<platform::ui::Text> chosen;
    std::shared_ptr<platform::ui::Text> needed;
    std::shared_ptr<platform::ui::Button> confirm;
};
