#pragma once
// Loads a layout onto the harness's running scene and works it by widget names: tap a
// named widget, read a named label. The test fixtures folder (tests/fixtures/) is put
// first on the search paths while the helper lives, so "ccs/..." names fixture layouts;
// the previous search paths come back when it goes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"
#include "support/Harness.h"

namespace platform::test {

class LayoutHelper {
public:
    explicit LayoutHelper(Harness& harness);
    ~LayoutHelper();
    LayoutHelper(const LayoutHelper&) = delete;
    LayoutHelper& operator=(const LayoutHelper&) = delete;

    // The fixtures folder, ending in '/'.
    static std::string fixturesFolder();

    // Loads the layout and adds it to the running scene (started when none runs). Null
    // when the layout is refused.
    ui::WidgetPtr load(const std::string& path);
    const ui::WidgetPtr& root() const { return _root; }

    // Depth-first pre-order below the loaded root (the root itself counts).
    NodePtr find(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> findAs(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(find(name));
    }
    // Taps the centre of the named widget; false when it is missing or nobody took the touch.
    bool tap(const std::string& name);
    // Holds the named widget for `seconds` (see Harness::hold); false when it is missing
    // or nobody took the touch.
    bool hold(const std::string& name, double seconds, const std::function<void()>& whileHeld = {});
    // The texts of every visible label below the loaded root (see Harness::labelTexts).
    std::vector<std::string> labelTexts() const;
    // The text of a named Text, Label, TextField or Button title; nothing when missing.
    std::optional<std::string> labelText(const std::string& name) const;

private:
    Harness& _harness;
    ui::WidgetPtr _root;
    std::vector<std::string> _previousSearchPaths;
};

}  // namespace platform::test
