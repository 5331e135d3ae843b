#pragma once

#include "friends/accountbadge.h"
#include "friends/accountcharacterlistentry.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::friends
{

// The account's friends, each with its main character, in the order the server sent them.
struct TFriendList
{
    struct TFriendEntry
    {
        TAccountCharacterListEntry character;
        // The EFriendGroup number: 0 no friend, 1 contact, 2 friend, 3 close friend.
        int friendGroup = 0;
    };
};
using TFriendEntries = std::vector<TFriendList::TFriendEntry>;

struct TInviteList
{
    // One friend invite, sent or received.
    struct TInviteListEntry
    {
        bool isMainCharacter = false;
        uint32_t accountId = 0;
        uint32_t characterId = 0;
        QString mainCharacterName;
        bool isTournamentWinner = false;
        QString title;
        QString inviterName;
        // Seconds since 1970-01-01 UTC.
        uint32_t inviteDate = 0;
    };
};

struct TBlacklist
{
    // One blacklisted account.
    struct TBlacklistEntry
    {
        bool isMainCharacter = false;
        uint32_t accountId = 0;
        uint32_t characterId = 0;
        QString mainCharacterName;
        bool isTournamentWinner = false;
        // Seconds since 1970-01-01 UTC.
        uint32_t blacklistDate = 0;
    };
};

// What accounts of one friend group may see and do. The entry of group 0 (no friend) applies to
// every account in no friend group.
struct TVisibilitySetting
{
    int friendGroup = 0;
    bool showCharacterInfo = false;
    bool showAccountInfo = false;
    bool allowInspect = false;
};

// The answer to an account search; default constructed it is the empty result.
struct TAccountSearchResult
{
    bool isOnline = false;
    bool isPremium = false;
    bool isFriendOrInvited = false;
    bool isOnBlacklist = false;
    bool showAccountInfo = false;
    bool hasMainCharacter = false;
    uint32_t accountId = 0;
    // Seconds since 1970-01-01 UTC.
    uint32_t lastGameLogin = 0;
    QString loyaltyTitle;
    std::vector<TAccountBadge> badges;
    std::vector<TAccountCharacterListEntry> characters;
};

} // namespace norva::friends
