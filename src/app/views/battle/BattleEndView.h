#pragma once
// What the win and the failure views of the battle scene share: the title block
// ("nodeTop") lowered to the screen's middle and raised again once the first effects
// played, the panels stacked below it from `_curNodePosY` down, the continue marker
// ("imgGo"), and the whole view taking the taps, one once the marker shows continuing.
// The sequence starts once, from the record given, or on the first frame on the stage
// from the battle's own record when a view opened by name was given none.
#include <memory>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class BattleEndView : public c_Base {
public:
    BattleEndView();
    ~BattleEndView() override;

    // Starts the whole sequence, once.
    virtual void setData(const platform::Json& record) = 0;
    bool canContinue() const { return _canContinue; }

    void onNodeEnter(platform::Node& node) override;

protected:
    // The title block and the marker of the layout; a tap on the view once the marker
    // shows calls `onContinue`.
    void bindTitleAndMarker(std::function<void()> onContinue);
    // True the first time only: the record is kept and the sequence may start.
    bool start(const platform::Json& record);
    // The view centred on the screen, the title block lowered to the middle by `_lift`
    // and the panels' top at the lowered title.
    void centreAndLowerTitle();

    std::unique_ptr<platform::Json> _data;
    std::shared_ptr<platform::Node> _nodeTop;
    std::shared_ptr<platform::Node> _imgGo;
    float _curNodePosY = 0;
    float _lift = 0;
    bool _canContinue = false;

private:
    bool _started = false;
};
