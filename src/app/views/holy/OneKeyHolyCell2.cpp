/*
 * Builds the base result row at a greater height and fills one extra caption.
 */
#include "app/views/holy/OneKeyHolyCell2.h"

#include "config/Texts.h"

namespace holy {

OneKeyHolyCell2::OneKeyHolyCell2() : OneKeyHolyCell(kHeight) { setName("OneKeyHolyCell2"); }

void OneKeyHolyCell2::init() {
    OneKeyHolyCell::init();
    setText("Text_23", texts::get(kTextFirst));
}

}  // namespace holy
