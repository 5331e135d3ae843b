#include "appearances/liquidobjectappearanceinstance.h"

namespace norva::appearances
{

namespace
{

// The liquid values of the protocol and the object renderers.
enum ELiquid : std::uint8_t
{
    EMPTY = 0,
    WATER = 1,
    WINE = 2,
    BEER = 3,
    MUD = 4,
    BLOOD = 5,
    SLIME = 6,
    OIL = 7,
    URINE = 8,
    MILK = 9,
    MANAFLUID = 10,
    LIFEFLUID = 11,
    LEMONADE = 12,
    RUM = 13,
    FRUIT_JUICE = 14,
    COCONUT_MILK = 15,
    MEAD = 16,
    TEA = 17,
    INK = 18,
};

} // namespace

TLiquidObjectAppearanceInstance::TLiquidObjectAppearanceInstance(const TAppearanceType& Type, std::uint8_t LiquidType,
                                                                 const TAppearanceInstanceCreation& Creation)
    : TObjectAppearanceInstance(Type, Creation)
    , m_LiquidType(LiquidType)
{
    const TAppearanceInstancePattern Liquid = patternOfLiquid(LiquidType);
    setPattern({std::uint8_t(Liquid.x % patternWidth()), std::uint8_t(Liquid.y % patternHeight()), 0});
}

TAppearanceInstancePattern TLiquidObjectAppearanceInstance::patternOfLiquid(std::uint8_t LiquidType)
{
    switch (LiquidType)
    {
    case EMPTY:
        return {0, 0, 0};
    case WINE:
    case MANAFLUID:
        return {3, 1, 0};
    case BEER:
    case MUD:
    case OIL:
    case RUM:
    case MEAD:
    case TEA:
        return {3, 0, 0};
    case BLOOD:
    case LIFEFLUID:
        return {2, 0, 0};
    case SLIME:
        return {0, 1, 0};
    case URINE:
    case LEMONADE:
    case FRUIT_JUICE:
        return {1, 1, 0};
    case MILK:
    case COCONUT_MILK:
        return {2, 1, 0};
    case INK:
        return {0, 2, 0};
    case WATER:
    default:
        return {1, 0, 0};
    }
}

} // namespace norva::appearances
