#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// The exaltation forge of the local world. Entering the world brings the forge's base data (gold
// costs for the classification of the war axe and the war hammer, conversion rates, dust limits
// and chances) and the player's dust, slivers and cores, which the forge also sends whenever the
// client asks for one of them, and a pedestal in the room's south-east corner, the forge. Using
// that pedestal, or any other of the map's, opens the forge: a dialog refresh with a fusion group
// per upgradeable kind the player carries (the war axes, and the war hammer of a character that
// holds one), by tier, and a transfer group per kind with an object of tier 1 or more, onto the
// plain objects of the other kind; the offer counts what the character wears and carries as it
// stands. A fusion and a transfer change the character's own objects (a fusion gives the wielded
// object the new tier and uses up a spare one; a transfer uses up the source and gives the target
// its tier) and show them through the inventory and container messages; they and the three
// conversions change the currencies, answer with a result (fusion and transfer) and the new
// balances, and go into the history, which the client pages through and
// which starts with the conversion that made the character's cores, before the world started. A
// fusion succeeds when the player buys the better chance and otherwise on every other try, the
// first included; a request the player cannot pay or that names no matching object gets the
// forge's error dialog. A world whose client reads no appearances sends nothing. Every message
// sent and read is written into the world's output as a line starting with "forge: sent " or
// "forge: received ".
class TLocalWorldForge : public TLocalWorldFeature
{
public:
    // A use of the pedestal is read here after the depot, the containers and the imbuing shrine
    // (a pedestal too) passed it on.
    static constexpr int UseTurn = 4;
    // A balance request for dust, slivers or cores is answered here, after the bestiary's bonus
    // points and the tournament's vouchers, before the gold.
    static constexpr int BalanceTurn = 3;
    // Where the forge's pedestal stands.
    static constexpr uint16_t ForgeX = 102;
    static constexpr uint16_t ForgeY = 106;
    static constexpr uint8_t ForgeZ = 7;

    // The base data sent on entering the world.
    static constexpr uint8_t DustPerSliver = 20;
    static constexpr uint8_t SliversPerConversion = 3;
    static constexpr uint8_t SliversPerCore = 50;
    static constexpr uint8_t DustLimitIncreaseBase = 75;
    static constexpr uint8_t StartDustLimit = 200;
    static constexpr uint8_t MaximumDustLimit = 225;
    static constexpr uint8_t FusionDustCost = 100;
    static constexpr uint8_t TransferDustCost = 100;
    // The exalted cores a transfer takes.
    static constexpr uint16_t TransferCoreCost = 1;
    static constexpr uint8_t FusionSuccessChance = 50;
    static constexpr uint8_t FusionSuccessChanceBonus = 15;
    static constexpr uint8_t ImprovedTierLossChance = 50;
    // The gold of a fusion of tier 0, 1 and 2 of the axe's classification (2).
    static constexpr uint64_t FusionGoldCosts[] = {25000, 255000, 1000000};
    // What the player holds on entering the world.
    static constexpr uint8_t StartDust = 200;
    static constexpr uint16_t StartSlivers = 60;
    static constexpr uint16_t StartCores = 2;

    // The forge's action kinds, as the client names them.
    static constexpr uint8_t ActionFuse = 0;
    static constexpr uint8_t ActionTransfer = 1;
    static constexpr uint8_t ActionCreateSlivers = 2;
    static constexpr uint8_t ActionCreateCore = 3;
    static constexpr uint8_t ActionIncreaseDustLimit = 4;

    QString getName() const override { return QStringLiteral("forge"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
