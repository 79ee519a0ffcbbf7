/*
 * Walks down from the root, looking up one direct child per path step.
 */
#include "app/components/NodePath.h"

#include <algorithm>
#include <string>

platform::NodePtr NodePath::find(const platform::NodePtr& root, std::string_view path) {
    platform::NodePtr node = root;
    size_t start = 0;
    while (node && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        node = node->getChildByName(std::string(path.substr(start, end - start)));
        // After the last name this passes path.size(), which ends the loop.
        start = end + 1;
    }
    return node;
}
