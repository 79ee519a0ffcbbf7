#include "app/views/holy/OneKeyHolyCell2.h"

#include "config/Texts.h"
#include "platform/ui/Text.h"

namespace holy {

std::shared_ptr<OneKeyHolyCell2> OneKeyHolyCell2::create() { return std::make_shared<OneKeyHolyCell2>(); }

OneKeyHolyCell2::OneKeyHolyCell2() : OneKeyHolyCell(kLayout, kHeight) {
    setName("OneKeyHolyCell2");
    if (auto caption = std::dynamic_pointer_cast<platform::ui::Text>(part("Text_23"))) caption->setString(texts::get(kTextFirst));
}

}  // namespace holy
