#pragma once

#include "appearances/types/objectappearanceinstancekind.h"

#include <QMetaType>

#include <cstdint>
#include <functional>
#include <memory>

namespace norva::appearances
{

class TAppearanceInstance;

// An object as the player sees it: the type with the one value of its kind (a pile's count, a
// potion's liquid, a hook direction, a tier); the fields of other kinds are 0. A key for
// containers, analysers, the action bar and hotkeys.
struct TObjectAppearanceInstanceTypeID
{
    std::uint16_t typeId = 0;
    std::int32_t kind = OBJECT_APPEARANCE_INSTANCE_KIND_PLAIN;
    std::uint8_t liquidType = 0;
    std::uint8_t count = 0;
    std::int32_t hookDirection = 0;
    std::uint8_t upgradeTier = 0;

    // Orders by every field but the count, so a set keeps one entry per object whatever the
    // size of its piles.
    struct TCompareWithoutCount
    {
        bool operator()(const TObjectAppearanceInstanceTypeID& Left,
                        const TObjectAppearanceInstanceTypeID& Right) const;
    };

    // Liquid, cumulative, hangable and upgradeable instances fill their field; any other
    // instance (or none) gives kind 0 with only the type id. Defined by the appearances library,
    // which holds the instance classes: a caller links it.
    static TObjectAppearanceInstanceTypeID
    fromAppearanceInstance(const std::shared_ptr<TAppearanceInstance>& pInstance);

    bool operator==(const TObjectAppearanceInstanceTypeID& Other) const;
    bool operator!=(const TObjectAppearanceInstanceTypeID& Other) const { return !(*this == Other); }
    bool operator<(const TObjectAppearanceInstanceTypeID& Other) const;
};

} // namespace norva::appearances

template <>
struct std::hash<norva::appearances::TObjectAppearanceInstanceTypeID>
{
    std::size_t operator()(const norva::appearances::TObjectAppearanceInstanceTypeID& Id) const noexcept;
};

Q_DECLARE_METATYPE(norva::appearances::TObjectAppearanceInstanceTypeID)
