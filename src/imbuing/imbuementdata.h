#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::imbuing
{

// One kind of astral source: for an imbuement the amount it needs, for the player's stock the
// amount owned (the stock has no names).
struct TImbuementAstralSource
{
    std::uint16_t objectTypeId = 0;
    std::int32_t count = 0;
    QString name;
};

// One imbuement as the server offers it or as a slot holds it; id 0 is no imbuement.
struct TImbuementData
{
    std::uint32_t id = 0;
    QString name;
    QString description;
    QString category;
    std::int32_t iconId = 0;
    std::int64_t durationSeconds = 0;
    std::vector<TImbuementAstralSource> astralSources;
    std::int32_t goldCost = 0;
    std::int32_t protectionGoldCost = 0;
    // 0.0 to 1.0.
    double successRate = 0.0;
    bool premiumOnly = false;
};

// One slot of the item being imbued; an empty slot holds the empty imbuement.
struct TImbuementSlotData
{
    TImbuementData imbuement;
    std::int64_t remainingSeconds = 0;
    std::int32_t clearingGoldCost = 0;
    bool isEmpty = true;
};

// The item being imbued: its object type and, for an upgradeable object, its tier.
struct TImbuedItem
{
    std::uint16_t objectTypeId = 0;
    bool hasUpgradeTier = false;
    std::uint8_t upgradeTier = 0;
};

} // namespace norva::imbuing
