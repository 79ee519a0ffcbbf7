#pragma once
// The UI helper, `g_uiHelper`: the one place where a type id becomes its object kind or
// the id of a related kind, and a face id becomes the picture of a player's head. So far
// it holds the operations the records call; the quality images, art codes, node chores
// and slot lists arrive with the UI toolkit.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"

class UIHelper {
public:
    UIHelper();
    ~UIHelper();

    // The object kind: the type id divided by 10000, the fraction dropped.
    static int64_t getClientTypeByTypeID(int64_t typeID);
    // Each conversion keeps the id's last four digits and puts the target kind in front.
    static int64_t convertStoneIDToPetID(int64_t stoneID);        // kind 2 -> kind 1
    static int64_t convertPetIDToStoneID(int64_t petID);          // kind 1 -> kind 2
    static int64_t convertFragmentIDToEquipID(int64_t fragmentID);  // kind 5 -> kind 3
    static int64_t convertEquipIDToFragmentID(int64_t equipID);     // kind 3 -> kind 5

    // The head picture of a face id (a number or a text of digits): below 7 the `face` of
    // that "face" row, from 7 on the `code1` of that pet row. An id that is no number, or
    // whose row is missing, gives the `face` of face row 1 ("" without that row either).
    std::string getFaceResByID(const platform::Json& faceID) const;
};

extern std::unique_ptr<UIHelper> g_uiHelper;
