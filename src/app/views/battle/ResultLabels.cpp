/*
 * Label helpers for layouts whose text nodes may be of either class: set and outline try the node
 * as a Text widget, then as a Label.
 */
#include "app/views/battle/ResultLabels.h"

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"


void ResultLabels::set(const platform::NodePtr& node, const std::string& s) {
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(node))
        t->setString(s);
    else if (auto l = std::dynamic_pointer_cast<platform::Label>(node))
        l->setString(s);
}

void ResultLabels::outline(const platform::NodePtr& node) {
    const platform::Color4B black(0, 0, 0, 255);
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(node))
        t->enableOutline(black, 2);
    else if (auto l = std::dynamic_pointer_cast<platform::Label>(node))
        l->enableOutline(black, 2);
}

// Null counts as 0, so a caller can measure an optional node directly.
float ResultLabels::width(const platform::NodePtr& node) { return node ? node->getContentSize().width : 0; }
