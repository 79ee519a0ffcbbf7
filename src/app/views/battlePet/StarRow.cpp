/*
 * Looks up each numbered star through the caller's finder, skips those not found, and compares its
 * number with the count.
 */
#include "app/views/battlePet/StarRow.h"

void StarRow::light(const Find& find, const std::string& prefix, int64_t count) {
    for (int i = 1; i <= kStars; ++i)
        if (auto star = find(prefix + std::to_string(i))) {
            star->setEnabled(i <= count);
            star->setBright(i <= count);
            star->setTouchEnabled(false);
        }
}
