#pragma once

#include <QMetaType>
#include <QStringList>

namespace norva::protobuf::protocol
{
class GameserverMessageOutfitMemorial;
}

namespace norva::game
{

// What the outfit memorial dialog shows: the prices of the golden and the token outfits in their
// three stages and the characters who own each stage.
struct TOutfitMemorialData
{
    TOutfitMemorialData() = default;
    // Absent numbers are 0 and absent lists empty; the names keep the message's order.
    explicit TOutfitMemorialData(const norva::protobuf::protocol::GameserverMessageOutfitMemorial& Message);

    int baseGoldenCost = 0;
    int oneAddonGoldenCost = 0;
    int fullGoldenCost = 0;
    QStringList baseGoldenOwners;
    QStringList oneAddonGoldenOwners;
    QStringList fullGoldenOwners;
    int baseTokenSilver = 0;
    int baseTokenGold = 0;
    int oneAddonTokenSilver = 0;
    int oneAddonTokenGold = 0;
    int fullTokenSilver = 0;
    int fullTokenGold = 0;
    QStringList baseTokenOwners;
    QStringList oneAddonTokenOwners;
    QStringList fullTokenOwners;
};

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::TOutfitMemorialData)
