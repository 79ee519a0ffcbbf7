#pragma once
// The secret realm's map: twelve nodes on four floors, the fifteen lines between them, the
// three lines up to the treasure box, the box with its red point and the scene's caption.
// A tap on the box opens the treasure dialog, whatever its state.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuanKaNode;
class MiJingLine;

class MiJingCenter : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/mijing/mijingCenter.json";
    static constexpr int kTextCaption = 124025;
    static constexpr const char* kTreasureEvent = "updateMiJingTreasure";

    explicit MiJingCenter(bool fullRefresh);
    const char* kind() const override { return "MiJingCenter"; }
    void onEnter() override;

    // Makes the nodes from the realm's record and gives every line its state.
    void build();
    void updateRedPoint();
    void onBoxTap();

    const std::shared_ptr<GuanKaNode>& node(int64_t index) const { return _nodes[size_t(index - 1)]; }
    std::shared_ptr<MiJingLine> line(const std::string& name) const;

private:
    void init() override;

    bool _isneedallfrash;
    std::vector<std::shared_ptr<GuanKaNode>> _nodes;
    std::map<std::string, std::shared_ptr<MiJingLine>> _lines;
    float _pressY = 0;
};
