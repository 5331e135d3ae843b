#pragma once

#include <cstdint>

namespace norva::creatures
{

// One extra icon the server shows beside a creature, with the number it attaches to it.
struct TCreatureOtherIcon
{
    enum EIconSet : std::int32_t
    {
        PlayerIcon = 0,
        CreatureIcon = 1,
    };

    // The creature icon that marks a fiendish monster.
    static constexpr std::uint8_t FiendishMonsterCreatureIcon = 5;

    std::int32_t iconSet = PlayerIcon;
    // The client's icon value of the set.
    std::uint8_t icon = 0;
    std::uint16_t value = 0;

    bool operator==(const TCreatureOtherIcon& Other) const
    {
        return iconSet == Other.iconSet && icon == Other.icon && value == Other.value;
    }
};

} // namespace norva::creatures
