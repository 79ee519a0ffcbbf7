#pragma once
// Loads our layout files (JSON under res/ccs/, described in docs/layout-format.md) into
// widget trees. The kinds a file may name and their keys are the rows of LayoutKind.
//
// A path is resolved through the file search paths. A node may reference another layout
// file (`ref`), which is loaded in its place keeping the outer node's name and transform.
// Every problem — a missing file, text that is not JSON, an unknown kind or property, a
// value of the wrong type, a picture, font or `ref` name that leaves the resource folders,
// a `ref` cycle, nesting deeper than the caps — refuses the whole file: one log line
// names the file (and the referenced file at fault) and the result is null, which callers
// test. Loading never recurses without bound.
//
// A file's parsed text is kept by full path while a widget tree built from it stands (a
// list of many cells reads its cell's file once); a new widget tree is still built at
// every load. The texts of trees that are all gone are let go at the next load, and every
// kept text goes when FileUtils forgets its lookups (the search paths change, a patch is
// unpacked).
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

class LayoutReader {
public:
    // How many layouts may reference each other in a chain.
    static constexpr int kMaxRefDepth = 16;
    // How deeply nodes may nest in one file (and across references).
    static constexpr int kMaxNodeDepth = 64;
    // Arrays and objects inside one another that a file may open while it is read.
    static constexpr size_t kMaxJsonDepth = 2 * kMaxNodeDepth + 5;

    // The layout's root widget, or null (logged).
    static WidgetPtr load(const std::string& path);
    // How many parsed files a standing tree holds now.
    static size_t keptFileCount();

    // The first node of that name below the root, depth-first pre-order (the root itself
    // counts). Null and a log line when there is none.
    static NodePtr find(const NodePtr& root, const std::string& name);
    template <class T>
    static std::shared_ptr<T> findAs(const NodePtr& root, const std::string& name) {
        return std::dynamic_pointer_cast<T>(find(root, name));
    }
};

}  // namespace platform::ui
