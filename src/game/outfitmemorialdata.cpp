#include "game/outfitmemorialdata.h"

#include "protobuf/protocol/gameserver_tournament.pb.h"

#include <string>

namespace norva::game
{
namespace
{

QStringList toStringList(const google::protobuf::RepeatedPtrField<std::string>& Names)
{
    QStringList List;
    List.reserve(Names.size());
    for (const std::string& Name : Names)
    {
        List.append(QString::fromStdString(Name));
    }
    return List;
}

} // namespace

TOutfitMemorialData::TOutfitMemorialData(const norva::protobuf::protocol::GameserverMessageOutfitMemorial& Message)
    : baseGoldenCost(static_cast<int>(Message.base_golden_outfit_cost()))
    , oneAddonGoldenCost(static_cast<int>(Message.one_addon_golden_outfit_cost()))
    , fullGoldenCost(static_cast<int>(Message.full_golden_outfit_cost()))
    , baseGoldenOwners(toStringList(Message.base_golden_outfit_owners()))
    , oneAddonGoldenOwners(toStringList(Message.one_addon_golden_outfit_owners()))
    , fullGoldenOwners(toStringList(Message.full_golden_outfit_owners()))
    , baseTokenSilver(static_cast<int>(Message.base_token_outfit_silver_tokens()))
    , baseTokenGold(static_cast<int>(Message.base_token_outfit_gold_tokens()))
    , oneAddonTokenSilver(static_cast<int>(Message.one_addon_token_outfit_silver_tokens()))
    , oneAddonTokenGold(static_cast<int>(Message.one_addon_token_outfit_gold_tokens()))
    , fullTokenSilver(static_cast<int>(Message.full_token_outfit_silver_tokens()))
    , fullTokenGold(static_cast<int>(Message.full_token_outfit_gold_tokens()))
    , baseTokenOwners(toStringList(Message.base_token_outfit_owners()))
    , oneAddonTokenOwners(toStringList(Message.one_addon_token_outfit_owners()))
    , fullTokenOwners(toStringList(Message.full_token_outfit_owners()))
{
}

} // namespace norva::game
