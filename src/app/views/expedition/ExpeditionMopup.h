#pragma once
// The sweep of an expedition group: sends the sweep, then reveals what each swept barrier
// paid, one cell a second, and the drops; the confirm button and the frame's close button
// come alive after the last. While the request is out the close button works (the request
// mask keeps touches off meanwhile), so a refused sweep can be closed; from a successful
// reply until the last result it is disabled. Closing calls the function it was made with.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class ExpeditionMopup : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionMopup.json";
    static constexpr float kFirstWait = 0.5f, kCellWait = 1, kScrollSeconds = 0.2f;
    static constexpr float kCellWidth = 522, kBarrierCellHeight = 177, kDropsCellHeight = 257;
    static constexpr int kTextTitle = 120002, kTextDone = 120039, kTextLoading = 120040;

    using Closed = std::function<void(const platform::Json&)>;
    ExpeditionMopup(Closed closed, int64_t group);
    ~ExpeditionMopup() override;
    const char* kind() const override { return "ExpeditionMopup"; }

    // The barrier numbers of a sweep's entries: the last `entries` barriers of the group
    // (one to three); none for any other count.
    static std::vector<int64_t> barrierNumbers(int64_t group, size_t entries);

    void close();
    void onReply(const platform::Json& reply);
    bool isDone() const { return _done; }
    bool canClose() const;
    size_t cellCount() const;

private:
    void reveal(size_t next);
    void finish();
    void setClosable(bool closable);

    Closed _closed;
    std::unique_ptr<platform::Json> _reply;
    bool _done = false, _closing = false;
};
