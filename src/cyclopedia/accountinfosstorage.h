#pragma once

#include "friends/accountbadge.h"

#include <QString>

#include <vector>

namespace norva::protobuf::protocol
{
class CharacterInfoAccountInfos;
}

namespace norva::cyclopedia
{

// What the shown character's account lets others see.
struct TAccountInfosStorage
{
    // Badges in message order, each unlocked and visible with an empty description.
    static TAccountInfosStorage fromMessage(const norva::protobuf::protocol::CharacterInfoAccountInfos& Message);

    bool canShowAccountInfos = false;
    bool isOnline = false;
    bool isPremium = false;
    QString loyaltyTitle;
    std::vector<norva::friends::TAccountBadge> badges;
};

} // namespace norva::cyclopedia
