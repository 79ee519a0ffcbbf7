#pragma once
// The sweep results dialog, "SweepInfoTip", opened by the campaign and the elite barrier
// dialogs with the sweep {mapID, sceneID, num, mapType (2 for an elite barrier)}. It asks
// for the sweep itself and reveals the results one at a time under the request mask, each
// result's drops credited as it is revealed. At the end of a reply a pirate the sweep
// turned up is announced (its first button asks for the sweeps still to do, 1 s later)
// and a level-up is shown over the dialog (its dismissal goes on the same way); the rest
// is asked for once, whichever comes first. A level-up to the star list's level closes
// the dialog for the level hub's campaign tab.
//
// Nothing the server granted is lost: a dialog that leaves the stage mid-reveal credits
// the results it has not revealed, lowers its mask and asks for nothing more, and a reply
// that comes after it has gone is credited whole.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tips/SweepProgress.h"
#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class SweepCell;

namespace platform::ui {
class ListView;
}

class SweepInfoTip : public TipBase {
public:
    static constexpr const char* NAME = "SweepInfoTip";
    static constexpr const char* kLayout = "ccs/autofightinfo.json";
    static constexpr int kTextTitle = 117023, kTextSweeping = 117024, kTextContinue = 117025, kTextPirate = 117040,
                         kTextPirateOn = 117041, kTextPirateHunt = 117042;
    static constexpr int64_t kCampaignTab = 601;
    static constexpr int64_t kGuildLevelA = 22, kGuildLevelB = 30;
    static constexpr int kLevelUpZ = 10;
    static constexpr const char* kLevelUpName = "sweepLevelUp";

    static void installOpener();
    explicit SweepInfoTip(const platform::Json& params);
    ~SweepInfoTip() override;
    const char* kind() const override { return NAME; }

    void onEnter() override;
    void onExit() override;
    // A reply's results (allDrop).
    void onReply(const platform::Json& results);
    // Either button: the dialog closes and nothing more is asked for.
    void close();

    const SweepProgress& progress() const { return _progress; }
    const std::vector<std::shared_ptr<SweepCell>>& cells() const { return _cells; }
    bool isRevealing() const { return _masked; }
    bool continuationPending() const { return _pending; }
    const platform::Json& params() const { return *_params; }
    // Credits every drop of results the dialog will not reveal.
    static void creditResults(const platform::Json& results, size_t from);

private:
    void sendRequest();
    void showAct();
    void endOfReply();
    void checkPirate();
    void checkLevelUp();
    void goOn();
    void requestRest();
    void showDone();
    void lowerMask();

    std::unique_ptr<platform::Json> _params;
    std::unique_ptr<platform::Json> _results;  // the reply being revealed
    size_t _next = 0;
    SweepProgress _progress;
    std::vector<std::shared_ptr<SweepCell>> _cells;
    std::shared_ptr<platform::ui::ListView> _list;
    // Whether the dialog is on the stage, for a reply that may come after it has gone.
    std::shared_ptr<bool> _onStage = std::make_shared<bool>(false);
    bool _sent = false;
    bool _masked = false;
    bool _pending = false;
    bool _closed = false;
};
