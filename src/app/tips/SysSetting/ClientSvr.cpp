/*
 * Builds the customer-service tip by putting a rich label where the layout has a plain one and
 * dressing the border with a title and a close action.
 */
#include "app/tips/SysSetting/ClientSvr.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/components/RichLabel.h"
#include "app/tips/SysSetting/BroadCast.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::ui::LayoutReader;

ClientSvr::ClientSvr() {
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto content = part<platform::ui::Text>("info_lbl_content")) {
        // The plain label is emptied but stays in place; its position, parent and draw order serve
        // to place the rich label.
        content->setString("");
        RichLabel::Params params;
        params.fontSize = 20;
        params.fontColor = platform::Color3B(0, 0, 0);
        params.outline = false;
        params.dimensions = platform::Size(500, 0);
        auto rich = RichLabel::create(params);
        rich->setName("richContent");
        rich->setLabelString(texts::get(kBodyText));
        rich->setPosition(content->getPosition());
        if (auto parent = content->getParentPtr()) parent->addChild(rich, content->getLocalZOrder());
    }
    // This does not depend on the content label, so the tip gets its title and its way back even
    // when that label is absent.
    c_Border::Big::dress(part("ProjectNode_1"), texts::get(kTitleText),
                         [this] { BroadCast::backToSettings(*this); });
}
