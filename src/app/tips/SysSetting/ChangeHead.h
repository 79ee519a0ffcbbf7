#pragma once
// The avatar picker: the free faces, then the pet faces (pets 10001 to 10123 that have a
// row), four to a row under their headers. A locked face explains itself; an unlocked one
// is sent with "ModifyRoleFace", and the face the reply gives becomes the player's
// (MODIFY_MSG.FACE tells the header and the information panel).
#include <cstdint>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class ChangeHead : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tips/sys/changehead.json";
    static constexpr const char* kHeaderImage = "ui/public/public_028.png";
    static constexpr int64_t kFirstPet = 10001, kLastPet = 10123;
    static constexpr int kPerRow = 4;
    static constexpr float kCellWidth = 123, kRowHeight = 125;

    ChangeHead();
    const char* kind() const override { return "ChangeHead"; }

    // The face rows with `unlock` 0 in `ID` order; the pet rows of the pet faces in order.
    static std::vector<platform::Json> freeFaces();
    static std::vector<platform::Json> petFaces();
    std::shared_ptr<platform::ui::ListView> list() const { return _list; }
    void onFaceClick(const platform::Json& row, bool unlocked);

private:
    void addHeader(int textID);
    void addRows(const std::vector<platform::Json>& rows);
    void close();

    std::shared_ptr<platform::ui::ListView> _list;
};
