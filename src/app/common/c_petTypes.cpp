/*
 * Shows a pet type's name, looked up by number or given as text.
 */
#include "app/common/c_petTypes.h"

#include "config/ClientDB.h"
#include "platform/ui/Text.h"

void c_petTypes::setType(int64_t type) {
    // Type 3 reads text 101007 + 3 - 1 = 101009.
    if (g_clientDB) setTypeString(g_clientDB->getTextByID(kFirstTypeText + type - 1));
}

void c_petTypes::setTypeString(const std::string& text) {
    if (auto label = part<platform::ui::Text>("petTypeLabel")) label->setString(text);
}
