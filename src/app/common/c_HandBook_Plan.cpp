/*
 * Writes one camp's name and collected count, and stretches the bar to the collected share: 3 of
 * 12 gives a scale of 0.25.
 */
#include "app/common/c_HandBook_Plan.h"

#include <string>

#include "config/ClientDB.h"
#include "platform/ui/Text.h"

void c_HandBook_Plan::setPlanType(int camp, int64_t collected, int64_t total) {
    auto plan = part<platform::ui::Text>("txt_plan");
    auto num = part<platform::ui::Text>("txt_num");
    // Camp names have consecutive text ids and camps count from 1, so camp 3 reads 101004 + 3 - 1
    // = 101006.
    if (plan && g_clientDB) plan->setString(g_clientDB->getTextByID(kFirstCampText + camp - 1));
    if (num) num->setString(std::to_string(collected) + "/" + std::to_string(total));
    for (const auto& label : {plan, num})
        if (label) label->enableOutline({0, 0, 0, 255}, 2);
    // No kinds: an empty bar rather than a division by 0.
    if (auto bar = getUI("img_LoadingBar"))
        bar->setScaleX(total > 0 ? static_cast<float>(collected) / static_cast<float>(total) : 0.0f);
}
