/*
 * Fills two outlined labels, inserting the page name into one configured text and the effect into
 * another; a label the layout lacks is skipped without affecting the other.
 */
#include "app/common/c_FloatWord.h"

#include "config/Texts.h"
#include "platform/ui/Text.h"

void c_FloatWord::setInfo(const std::string& pageName, const std::string& effectText) {
    const std::pair<const char*, std::string> lines[] = {{"Text_1", texts::get(kPageText, pageName)},
                                                         {"Text_2", texts::get(kEffectText, effectText)}};
    for (const auto& [name, text] : lines)
        if (auto label = part<platform::ui::Text>(name)) {
            label->enableOutline({0, 0, 0, 255}, 2);
            label->setString(text);
        }
}
