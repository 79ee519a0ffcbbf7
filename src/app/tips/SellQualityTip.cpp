#include "app/tips/SellQualityTip.h"

#include "app/common/c_Base.h"
#include "app/common/c_Border/Small.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
}  // namespace

SellQualityTip::SellQualityTip(const char* layout, Report report) : _report(std::move(report)) {
    auto root = loadContent(layout);
    if (!root) return;
    if (auto border = ui("nodeBorder")) {
        c_Base::createNodeFromNode_ccs(border, "c_Border.Small");
        if (auto* frame = c_Base::viewOf<c_Border::Small>(border.get())) {
            frame->setTitle(texts::get(kTitleText));
            frame->setCloseListener([this] { hide(); });
        }
    }
    if (auto ok = std::dynamic_pointer_cast<platform::ui::Button>(ui("btn_OK"))) {
        ok->setTitleText(texts::get(kOkText));
        ok->setPressedActionEnabled(true);
        ok->setZoomScale(1.1f);
        ok->addClickEventListener([this](platform::ui::Widget*) { hide(); });
    }
}

std::shared_ptr<platform::Node> SellQualityTip::ui(const std::string& name) const {
    return _node ? platform::ui::LayoutReader::find(_node, name) : nullptr;
}

void SellQualityTip::bindToggle(const std::string& button, std::function<void()> onTap) {
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(ui(button)))
        widget->addClickEventListener([onTap = std::move(onTap)](platform::ui::Widget*) { onTap(); });
}

void SellQualityTip::setLabel(const std::string& name, int textID, int outline) {
    auto label = std::dynamic_pointer_cast<platform::ui::Text>(ui(name));
    if (!label) return;
    if (textID) label->setString(texts::get(textID));
    if (outline) label->enableOutline({0, 0, 0, 255}, outline);
}

void SellQualityTip::flip(int index, const std::shared_ptr<platform::Node>& tick) {
    const size_t at = static_cast<size_t>(index - 1);
    _flags[at] = !_flags[at];
    if (tick) tick->setVisible(_flags[at]);
}
