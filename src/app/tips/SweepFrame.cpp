#include "app/tips/SweepFrame.h"

#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

std::shared_ptr<platform::ui::ListView> SweepFrame::fill(const platform::NodePtr& root, const std::string& title,
                                                         int waitingText, int continueText, std::function<void()> onClose) {
    if (!root) return nullptr;
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(root->findByName("Label_98"))) label->setString(title);
    if (auto waiting = std::dynamic_pointer_cast<platform::ui::Text>(root->findByName("lblSweep"))) {
        waiting->setString(texts::get(waitingText));
        waiting->setVisible(true);
    }
    for (const char* name : {"btn_close", "btn_continue"})
        if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(root->findByName(name))) {
            button->setZoomScale(1.1f);
            button->addClickEventListener([onClose](platform::ui::Widget*) {
                if (onClose) onClose();
            });
        }
    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(root->findByName("btn_continue"))) {
        button->setTitleText(texts::get(continueText));
        button->setVisible(false);
    }
    auto area = root->findByName("Panel_List");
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
    list->doLayout();
    if (slide) list->scrollToBottom(kSlideSeconds, false);
}
