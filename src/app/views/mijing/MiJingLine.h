#pragma once
// One dotted line of the secret realm's map, of one of its five kinds (the layouts
// "ccs/mijing/line1.json" to "line5.json"): lit it keeps the layout's look, unlit its dots
// are grey and faded. The line from the middle top node to the box (kind 5) keeps its
// three dots next to the box lit while any top node is beaten.
#include <memory>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MiJingLine : public platform::ui::Screen<platform::Node> {
public:
    explicit MiJingLine(int kind);
    const char* kind() const override { return "MiJingLine"; }

    // `lit`: this line's own state; `boxOpen`: some top node is beaten (kind 5 only).
    void setState(bool lit, bool boxOpen = false);
    bool isDotLit(size_t i) const;
    size_t dotCount() const { return _dots.size(); }

private:
    void init() override;

    int _kind;
    std::vector<std::shared_ptr<platform::Node>> _dots;
};
