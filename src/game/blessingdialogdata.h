#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::game
{

// How a blessing entered or left the character, as the blessing history names it.
enum EBlessingUsage : std::uint8_t
{
    BLESSING_USAGE_BY_DEATH = 0,
    BLESSING_USAGE_GIVEN_BY_NPC = 1,
    BLESSING_USAGE_GIVEN_BY_CHARM = 2,
    BLESSING_USAGE_GIVEN_BY_STORE = 3,
    BLESSING_USAGE_GIVEN_BY_COMPENSATION = 4,
    BLESSING_USAGE_BY_SUBSEQUENT_BLESSING = 5,
    BLESSING_USAGE_GIVEN_BY_SUBSEQUENT_BLESSING_REFUND = 6,
};

// What the blessings dialog shows: the blessings held with their charges, the history of gains
// and uses, and the percentages of the death penalty.
struct TBlessingDialogData
{
    struct TBlessingWithCharges
    {
        // One blessing bit: 1, 2, 4, ..., 256.
        int blessing = 0;
        std::uint8_t charges = 0;
        std::uint8_t chargesFromStore = 0;
    };

    struct THistoryEntry
    {
        // Unix seconds.
        std::uint32_t time = 0;
        EBlessingUsage usage = BLESSING_USAGE_BY_DEATH;
        QString text;
    };

    std::vector<TBlessingWithCharges> blessings;
    std::vector<THistoryEntry> history;
    // Percentages.
    std::uint8_t promotionLossReduction = 0;
    std::uint8_t pvpDeathValueLow = 0;
    std::uint8_t pvpDeathValueHigh = 0;
    std::uint8_t pveDeathValue = 0;
    std::uint8_t backpackLossFirstValue = 0;
    std::uint8_t itemsLossFirstValue = 0;
    std::uint8_t backpackLossSecondValue = 0;
    std::uint8_t itemsLossSecondValue = 0;
    bool promoted = false;
    bool hasSkull = false;
    bool amuletOfLossEquipped = false;
};

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::TBlessingDialogData)
