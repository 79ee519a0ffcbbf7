#pragma once
// The decompose preview (layout ccs/fashions/RebPreView.json, centred on the tips layer),
// made with the outfit entry and the outfit screen: "decompose <outfit>?" in the outfit's
// quality colour, what comes back (each fed item with its count, then the outfit itself),
// the price, and cancel and confirm. Confirm closes the preview and, when the role's
// diamonds reach the price, sends "MechaDecompose" (the reply refreshes the screen);
// with fewer it offers the top-up page instead and sends nothing.
#include <memory>
#include <string>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class FashionMainView;

class RebPreView : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/fashions/RebPreView.json";
    static constexpr int kTextTitle = 113003, kTextAsk = 113037, kTextBack = 113035, kTextCancel = 113036,
                         kTextConfirm = 113010, kTextShortTitle = 112018, kTextShort = 112019, kTextLater = 112020,
                         kTextTopUp = 112021;
    static constexpr float kIconWidth = 140, kIconHeight = 120, kAskFontSize = 20;

    RebPreView(const platform::Json& entry, FashionMainView* screen);
    ~RebPreView() override;
    const char* kind() const override { return "RebPreView"; }

    void onConfirm();
    // The object ids the list shows, in order (the fed items, then the outfit).
    const std::vector<int64_t>& shownIDs() const { return _shown; }

private:
    std::unique_ptr<platform::Json> _entry;
    FashionMainView* _screen;
    std::vector<int64_t> _shown;
};
