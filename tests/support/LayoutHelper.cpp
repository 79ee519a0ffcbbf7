/*
 * Keeps one loaded layout at a time as a child of the harness's scene and answers lookups by name
 * below it. Taps and holds find the widget first and then go through the harness, so they run
 * frames; reading texts runs none. Without a loaded layout, lookups come back empty and input
 * returns false.
 */
#include "support/LayoutHelper.h"

#include <cstdlib>

#include "platform/fs/FileUtils.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "support/SourceTree.h"

namespace platform::test {

std::string LayoutHelper::fixturesFolder() { return platform::test::fixturesFolder(); }

LayoutHelper::LayoutHelper(Harness& harness) : _harness(harness) {
    auto& files = FileUtils::getInstance();
    // The whole list is saved and later put back, so paths added while the helper lives are
    // dropped with it, and nested helpers must end in reverse order.
    _previousSearchPaths = files.getSearchPaths();
    files.addSearchPath(fixturesFolder(), true);
}

LayoutHelper::~LayoutHelper() {
    if (_root) _root->removeFromParent();
    FileUtils::getInstance().setSearchPaths(_previousSearchPaths);
}

ui::WidgetPtr LayoutHelper::load(const std::string& path) {
    // The old layout goes before the new one is read, so after a refused load nothing is left on
    // the scene and the root is null.
    if (_root) _root->removeFromParent();
    _root = ui::LayoutReader::load(path);
    if (!_root) return nullptr;
    auto scene = _harness.scene();
    if (!scene) scene = _harness.runScene();
    scene->addChild(_root);
    return _root;
}

NodePtr LayoutHelper::find(const std::string& name) const { return _root ? ui::LayoutReader::find(_root, name) : nullptr; }

bool LayoutHelper::tap(const std::string& name) {
    auto node = find(name);
    return node && _harness.tap(*node);
}

bool LayoutHelper::hold(const std::string& name, double seconds, const std::function<void()>& whileHeld) {
    auto node = find(name);
    return node && _harness.hold(*node, seconds, whileHeld);
}

std::vector<std::string> LayoutHelper::labelTexts() const {
    return _root ? Harness::labelTexts(*_root) : std::vector<std::string>{};
}

// Nothing is returned also for a node of another kind, while an empty text comes back as an empty
// string.
std::optional<std::string> LayoutHelper::labelText(const std::string& name) const {
    auto node = find(name);
    if (auto t = std::dynamic_pointer_cast<ui::Text>(node)) return t->getString();
    if (auto l = std::dynamic_pointer_cast<Label>(node)) return l->getString();
    if (auto f = std::dynamic_pointer_cast<ui::TextField>(node)) return f->getString();
    if (auto b = std::dynamic_pointer_cast<ui::Button>(node)) return b->getTitleText();
    return std::nullopt;
}

}  // namespace platform::test
