#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::store
{

// A world a character may move to with a world-transfer offer.
struct TWorldTransferTargetWorld
{
    QString worldName;
    bool premiumOnly = false;
    bool lockedForTransfer = false;
    int32_t pvpType = -1;
};

// What the store knows of a character's world-transfer offer: the conditions that block a
// transfer and the worlds on offer.
struct TWorldTransferInformation
{
    bool expressTransfer = false;
    bool hasRedSkull = false;
    bool hasBlackSkull = false;
    bool isGuildLeader = false;
    bool isHouseOwner = false;
    bool hasCoinOffers = false;
    std::vector<TWorldTransferTargetWorld> targetWorlds;
};

// One character of the account that a main-character-change offer may make the main character.
struct TPossibleMainCharacterInformation
{
    QString characterName;
    QString worldName;
    QString vocation;
    int32_t level = 0;
};

} // namespace norva::store

Q_DECLARE_METATYPE(norva::store::TWorldTransferInformation)
