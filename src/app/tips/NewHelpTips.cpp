/*
 * Builds the help list once, in the constructor: for each title and content a head with a picture
 * and a body with the text are added to the list view, which is laid out at the end.
 */
#include "app/tips/NewHelpTips.h"

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

NewHelpTips::NewHelpTips(const std::vector<std::string>& titles, const std::vector<std::string>& contents) {
    auto root = loadContent(kLayout);
    if (!root) return;
    c_Border::Big::dress(part("bigBorder"), texts::get(200003), [this] { hide(); });
    auto list = part<platform::ui::ListView>("listview");
    if (!list) return;
    const float width = list->getContentSize().width;
    // The shorter list decides: three titles with two contents give two sections.
    for (size_t i = 0; i < titles.size() && i < contents.size(); ++i) {
        auto head = platform::ui::Layout::create();
        auto picture = platform::Sprite::create(kHeadImage);
        const platform::Size size = picture->getContentSize();
        // The head is 30 higher than its picture: a picture of 40 gives 70, with picture and title
        // centred at 35.
        head->setContentSize(platform::Size(width, size.height + 30));
        picture->setPosition(width / 2, (size.height + 30) / 2);
        head->addChild(picture);
        auto title = lazy::newLabel(titles[i], 24);
        title->setTextColor({255, 255, 255, 255});
        title->enableOutline({0, 0, 0, 255}, 2);
        title->setPosition(width / 2, (size.height + 30) / 2);
        head->addChild(title);
        list->pushBackCustomItem(head);

        auto text = lazy::newLabel(contents[i], 20);
        text->setTextColor({255, 234, 202, 255});
        text->setMaxLineWidth(460);
        text->setAnchorPoint(platform::Vec2(0, 0));
        auto body = platform::ui::Layout::create();
        // The height is read after the line width is set, so it covers the wrapped lines.
        body->setContentSize(platform::Size(width, text->getContentSize().height));
        body->addChild(text);
        list->pushBackCustomItem(body);
    }
    list->doLayout();
}
