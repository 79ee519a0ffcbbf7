/*
 * Does the work behind the Screen and findPart templates that needs no template parameter: finding
 * nodes, logging mismatches, setting text and attaching layouts. Failures come back as null or
 * false instead of exceptions, so a screen with a refused layout can still run its init. The only
 * state is one way-back keeper shared by all screens, which Screen::onExit reaches through
 * keepWayBack.
 */
#include "platform/ui/Screen.h"

#include "platform/core/Log.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace platform::ui {

namespace {

// A function-local static is built on first use, so a keeper may be installed even while other
// statics are still being constructed.
WayBackKeeper& wayBackKeeper() {
    static WayBackKeeper keeper;
    return keeper;
}

}  // namespace

NodePtr findPartNode(const NodePtr& root, std::string_view name, std::string_view owner, bool quiet) {
    if (!root) {
        if (!quiet) Log::warning("screens: {} has no layout to find \"{}\" in", owner, name);
        return nullptr;
    }
    auto node = root->findByName(std::string(name));
    if (!node && !quiet) Log::warning("screens: {} has no \"{}\" in its layout", owner, name);
    return node;
}

void reportWrongPart(std::string_view owner, std::string_view name, const char* wanted, const char* found) {
    Log::warning("screens: {}'s \"{}\" is a {}, not the {} asked for", owner, name, found, wanted);
}

void reportSecondLayout(std::string_view owner, std::string_view path) {
    Log::warning("screens: {} has its layout already, {} refused", owner, path);
}

bool setNodeText(Node& node, const std::string& text) {
    if (auto* label = dynamic_cast<Text*>(&node)) {
        label->setString(text);
    } else if (auto* field = dynamic_cast<TextField*>(&node)) {
        field->setString(text);
    } else if (auto* button = dynamic_cast<Button*>(&node)) {
        button->setTitleText(text);
    } else if (auto* plain = dynamic_cast<Label*>(&node)) {
        plain->setString(text);
    } else {
        Log::warning("screens: \"{}\" is a {}, which shows no text", node.getName(), node.kind());
        return false;
    }
    return true;
}

void setWayBackKeeper(WayBackKeeper keeper) { wayBackKeeper() = std::move(keeper); }

// Until a keeper is installed the std::function is empty, and calling it would throw, so the
// record is dropped.
void keepWayBack(const Json& record) {
    if (wayBackKeeper()) wayBackKeeper()(record);
}

NodePtr loadLayoutInto(Node& host, const std::string& path, bool sizeToLayout) {
    auto root = LayoutReader::load(path);
    if (!root) return nullptr;  // the reader said why
    // The host is sized before the root is attached to it.
    if (sizeToLayout) host.setContentSize(root->getContentSize());
    host.addChild(root);
    return root;
}

}  // namespace platform::ui
