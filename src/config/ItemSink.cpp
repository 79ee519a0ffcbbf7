/*
 * Keeps the one installed sink in a function-local static, empty until set, which getter and
 * setter share.
 */
#include "config/ItemSink.h"

namespace {
std::shared_ptr<ItemSink>& installed() {
    static std::shared_ptr<ItemSink> sink;
    return sink;
}
}  // namespace

std::shared_ptr<ItemSink> ItemSink::current() { return installed(); }

void ItemSink::setCurrent(std::shared_ptr<ItemSink> sink) { installed() = std::move(sink); }
