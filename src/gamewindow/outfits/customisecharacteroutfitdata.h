#pragma once

#include "qmlcomponents/norvaenumsqmltype.h"

#include <QString>

#include <cstdint>

namespace norva::gamewindow
{

// One row of the outfit dialog's outfit, mount or summon list.
struct TCustomiseCharacterOutfitData
{
    // The dialog controller's gender values of an outfit with a counterpart of the other gender.
    enum EGender : int
    {
        GenderMale = 0,
        GenderFemale = 1,
        GenderUnknown = 2,
    };

    uint16_t outfitID = 0;
    QString outfitName;
    // Bit 0 the first add-on, bit 1 the second (outfits only).
    uint8_t addOns = 0;
    norva::qmlcomponents::TNorvaEnumsQmlType::EOutfitSource outfitSource =
        norva::qmlcomponents::TNorvaEnumsQmlType::OutfitSourceStandard;
    norva::qmlcomponents::TNorvaEnumsQmlType::EOutfitType outfitType =
        norva::qmlcomponents::TNorvaEnumsQmlType::OutfitTypeOwned;
    // The store offer that sells the row; set for store-sold rows only.
    uint32_t offerID = 0;
    bool canBeColorized = false;
    int outfitGender = GenderUnknown;
    uint16_t otherGenderOutfitID = 0;
};

} // namespace norva::gamewindow
