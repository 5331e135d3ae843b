#pragma once

#include <QString>

#include <cstdint>

namespace norva::store
{

// How a store offer or a part of a bundle is pictured: a store image, a mount, an outfit, an
// object, or an outfit in its male and female forms.
struct TStoreVisualisation
{
    enum EType : int32_t
    {
        TypeImageIdentifier = 0,
        TypeMount = 1,
        TypeOutfit = 2,
        TypeObject = 3,
        TypeBothGenderOutfits = 4,
    };

    enum EGender : int32_t
    {
        GenderMale = 1,
        GenderFemale = 2,
    };

    bool operator==(const TStoreVisualisation& Other) const
    {
        return type == Other.type && imageIdentifier == Other.imageIdentifier &&
               appearanceTypeId == Other.appearanceTypeId && headColor == Other.headColor &&
               torsoColor == Other.torsoColor && legsColor == Other.legsColor && detailColor == Other.detailColor &&
               addon1 == Other.addon1 && addon2 == Other.addon2 && maleAppearanceTypeId == Other.maleAppearanceTypeId &&
               femaleAppearanceTypeId == Other.femaleAppearanceTypeId && genderToShow == Other.genderToShow;
    }
    bool operator!=(const TStoreVisualisation& Other) const { return !(*this == Other); }

    int32_t type = TypeImageIdentifier;
    // The store image's name, for TypeImageIdentifier.
    QString imageIdentifier;
    // The mount's, the outfit's or the object's appearance type.
    uint16_t appearanceTypeId = 0;
    // Outfit colour indices.
    uint8_t headColor = 0;
    uint8_t torsoColor = 0;
    uint8_t legsColor = 0;
    uint8_t detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    // The two forms of TypeBothGenderOutfits.
    uint16_t maleAppearanceTypeId = 0;
    uint16_t femaleAppearanceTypeId = 0;
    // Which of the two forms is shown: GenderMale or GenderFemale.
    int32_t genderToShow = GenderMale;
};

// The protocol's converters call the store's picture of an offer by this name.
using TOfferVisualisation = TStoreVisualisation;

} // namespace norva::store
