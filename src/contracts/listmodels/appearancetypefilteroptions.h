#pragma once

#include <cstdint>
#include <optional>

namespace norva::appearances
{
class TAppearanceType;
}

namespace norva::contracts
{

// The filters that the market, the depot search and the item information dialog apply to a
// list of object types.
class TAppearanceTypeFilterOptions
{
public:
    enum EClassificationMode : std::int32_t
    {
        CLASSIFICATION_ANY_OR_NONE = 0,
        CLASSIFICATION_ONLY_UNCLASSIFIED = 1,
        CLASSIFICATION_ANY = 2,
        CLASSIFICATION_EQUAL = 3,
    };
    static constexpr std::int32_t TierModeFilter = 3;
    static constexpr std::uint16_t OneHandClothesSlot = 6;
    static constexpr std::uint16_t TwoHandClothesSlot = 0;

    bool FilterByLevel = false;
    bool FilterByVocation = false;
    bool OnlyOneHandWeapons = false;
    bool OnlyTwoHandWeapons = false;
    std::int32_t ClassificationMode = 0;
    std::int32_t ClassificationValue = 0;
    std::int32_t TierMode = 0;
    std::int32_t TierValue = 0;

    bool operator!=(const TAppearanceTypeFilterOptions& Other) const;
    bool operator==(const TAppearanceTypeFilterOptions& Other) const { return !(*this != Other); }

    // Whether an object type with the given upgrade tier passes the filters for a player of the
    // given level and vocation (0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid).
    bool accepts(const appearances::TAppearanceType& Type, std::optional<std::uint8_t> Tier, std::uint16_t PlayerLevel,
                 std::uint8_t PlayerVocation) const;

    // The same for the player data of a session: anything with getLevel() and getVocation().
    template <class TPlayer>
    bool accepts(const appearances::TAppearanceType& Type, std::optional<std::uint8_t> Tier,
                 const TPlayer& Player) const
    {
        return accepts(Type, Tier, std::uint16_t(Player.getLevel()), std::uint8_t(Player.getVocation()));
    }

    // Categories 16 to 21 and 29, for which the weapon-hand options apply.
    static bool isWeaponCategory(int ObjectCategory);
};

} // namespace norva::contracts
