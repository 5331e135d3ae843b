#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::creatures
{

using TCharacterID = std::uint32_t;

// The online state of a VIP, numbered as the server's buddy status.
enum EVipState : std::int32_t
{
    BUDDY_STATUS_OFFLINE = 0,
    BUDDY_STATUS_ONLINE = 1,
    BUDDY_STATUS_PENDING = 2,
    BUDDY_STATUS_EXERCISEWEAPONTRAINING = 3,
};

// One watched character. The default record is the empty one that lookups return for nothing.
struct TVipData
{
    TCharacterID characterId = 0;
    QString name;
    QString description;
    // 0 to 10.
    std::uint8_t iconId = 0;
    bool notifyOnLogin = false;
    EVipState state = BUDDY_STATUS_OFFLINE;
    // In the order received; may name groups that no longer exist.
    std::vector<std::uint8_t> groupIds;

    // Whether this is the empty record; the groups take no part.
    bool isEmpty() const;
};

// One VIP group; editable groups are the player's own, the others the server's fixed ones.
struct TVipGroupData
{
    std::uint8_t groupId = 255;
    QString name;
    bool editable = false;
};

} // namespace norva::creatures

Q_DECLARE_METATYPE(norva::creatures::TVipData)
