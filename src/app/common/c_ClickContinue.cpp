#include "app/common/c_ClickContinue.h"

#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"

void c_ClickContinue::fadeEver() { fadeForever(getUI("bg")); }

void c_ClickContinue::fadeForever(const std::shared_ptr<platform::Node>& node, float seconds) {
    if (!node) return;
    auto blink = platform::RepeatForever::create(platform::Sequence::create(
        {platform::FadeOut::create(seconds), platform::FadeIn::create(seconds)}));
    blink->setTag(kFadeActionTag);
    node->stopActionByTag(kFadeActionTag);
    node->runAction(blink);
}
