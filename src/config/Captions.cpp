/*
 * Appends the language's separator to words given directly or by text id.
 */
#include "config/Captions.h"

#include "config/Texts.h"

namespace texts {

std::string caption(int64_t id) { return caption(get(id)); }

std::string caption(const std::string& words) { return words + get(kTextCaptionSeparator); }

}  // namespace texts
