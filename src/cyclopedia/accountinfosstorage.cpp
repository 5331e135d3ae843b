#include "cyclopedia/accountinfosstorage.h"

#include "protobuf/protocol/characterinforecords.pb.h"

namespace protocolpb = norva::protobuf::protocol;

namespace norva::cyclopedia
{

TAccountInfosStorage TAccountInfosStorage::fromMessage(const protocolpb::CharacterInfoAccountInfos& Message)
{
    TAccountInfosStorage Storage;
    Storage.canShowAccountInfos = Message.show_account_info();
    Storage.isOnline = Message.is_online();
    Storage.isPremium = Message.is_premium();
    Storage.loyaltyTitle = QString::fromStdString(Message.loyalty_title());
    for (const protocolpb::FriendAccountSearchBadgeInfo& Badge : Message.badges())
    {
        norva::friends::TAccountBadge Entry;
        Entry.badgeId = Badge.badge_id();
        Entry.name = QString::fromStdString(Badge.badge_name());
        Entry.unlocked = true;
        Entry.visibleToOthers = true;
        Storage.badges.push_back(std::move(Entry));
    }
    return Storage;
}

} // namespace norva::cyclopedia
