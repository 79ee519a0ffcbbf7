/*
 * Prepares the shared dialog frame and adds result cells to its list. A dialog calls fill once,
 * keeps the list it returns and passes it to append for each result. A part missing from the
 * layout is skipped and the rest is still filled.
 */
#include "app/tips/SweepFrame.h"

#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {

// The name the frame's missing widgets are logged under.
constexpr const char* kOwner = "SweepFrame";

}  // namespace

std::shared_ptr<platform::ui::ListView> SweepFrame::fill(const platform::NodePtr& root, const std::string& title,
                                                         int waitingText, int continueText, std::function<void()> onClose) {
    if (!root) return nullptr;
    if (auto label = platform::ui::findPart<platform::ui::Text>(root, "Label_98", kOwner)) label->setString(title);
    if (auto waiting = platform::ui::findPart<platform::ui::Text>(root, "lblSweep", kOwner)) {
        waiting->setString(texts::get(waitingText));
        waiting->setVisible(true);
    }
    // Both buttons run the same handler, each with its own copy of onClose, which may be empty.
    for (const char* name : {"btn_close", "btn_continue"})
        if (auto button = platform::ui::findPart<platform::ui::Button>(root, name, kOwner)) {
            button->setZoomScale(1.1f);
            button->addClickEventListener([onClose](platform::ui::Widget*) {
                if (onClose) onClose();
            });
        }
    if (auto button = platform::ui::findPart<platform::ui::Button>(root, "btn_continue", kOwner)) {
        button->setTitleText(texts::get(continueText));
        button->setVisible(false);
    }
    auto area = platform::ui::findPart<platform::Node>(root, "Panel_List", kOwner);
    // The texts and buttons are already set here, so the dialog can still be closed without a
    // list; append accepts the null.
    if (!area) return nullptr;
    auto list = platform::ui::ListView::create();
    list->setName("resultList");
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setContentSize(area->getContentSize());
    area->addChild(list);
    return list;
}

void SweepFrame::append(platform::ui::ListView* list, const std::shared_ptr<platform::ui::Widget>& cell, bool slide) {
    if (!list) return;
    list->pushBackCustomItem(cell);
    // The layout is worked out before the scroll, so that the bottom it slides to includes the new
    // cell.
    list->doLayout();
    if (slide) list->scrollToBottom(kSlideSeconds, false);
}
