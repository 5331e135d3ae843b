#include "support/gameserver/localworld/localworldblessings.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldsessionstates.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <iterator>

namespace norva::test
{

namespace
{

// The blessings a character holds from one session to its next, and those of them from the store.
struct TKeptBlessings
{
    uint16_t blessings = 0;
    uint16_t storeBlessings = 0;
};

// The blessings' bits, in the dialog's order: the eight that the character information counts.
constexpr uint16_t BlessingBits[] = {2, 4, 8, 16, 32, 64, 128, 256};
// How much less of its experience and skills a character loses at death, in per cent: a little
// without blessings, and more with each blessing it holds.
constexpr int UnblessedDeathLossReductionPercent = 10;
constexpr int DeathLossReductionPerBlessingPercent = 10;
// The chance to lose the backpack at death, in per cent: certain without blessings, falling with
// each blessing held to none with all of them.
constexpr int UnblessedContainerLossPercent = 100;
// How much less a promoted character loses at death (with premium time).
constexpr uint8_t PromotionLossReductionPercent = 30;

} // namespace

void TLocalWorldBlessings::keepCharacter(const TLocalWorldCharacter& Character, TLocalWorldSessionStates& Kept)
{
    Kept.get<TKeptBlessings>() = {Character.blessings, Character.storeBlessings};
}

void TLocalWorldBlessings::restoreCharacter(TLocalWorldCharacter& Character, const TLocalWorldSessionStates& Kept)
{
    if (const TKeptBlessings* pKept = Kept.find<TKeptBlessings>())
    {
        Character.blessings = pKept->blessings;
        Character.storeBlessings = pKept->storeBlessings;
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldBlessings::getClientOpcodes() const
{
    return {{clientopcodes::BlessingsDialog}};
}

bool TLocalWorldBlessings::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    log(Server).write(Message.size() == 1 ? QStringLiteral("received blessings dialog request")
                                          : QStringLiteral("received blessings dialog request (unreadable)"));
    return true;
}

bool TLocalWorldBlessings::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t,
                                             const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    noMoreBytes(Cursor, "the blessings dialog request");
    if (!Session.character)
    {
        return false;
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::BlessingsDialog).u8(static_cast<uint32_t>(std::size(BlessingBits)));
    int Held = 0;
    for (const uint16_t Bit : BlessingBits)
    {
        // One charge of each blessing the character holds; it came from the store when bought there.
        const bool Holds = (Session.character->blessings & Bit) != 0;
        const bool FromStore = Holds && (Session.character->storeBlessings & Bit) != 0;
        Held += Holds;
        Wire.u16(Bit).u8(Holds ? 1 : 0).u8(FromStore ? 1 : 0);
    }
    Wire.boolean(Session.character->vocation >= 10);
    // The blessings held spare as much at a death by players as at one by monsters.
    const int Blessings = int(std::size(BlessingBits));
    const auto Reduction = static_cast<uint8_t>(UnblessedDeathLossReductionPercent +
                                                DeathLossReductionPerBlessingPercent * Held);
    const auto ContainerLoss = static_cast<uint8_t>(UnblessedContainerLossPercent * (Blessings - Held) / Blessings);
    // The promotion's loss reduction; the reductions of a death by players (least, most) and by
    // monsters; the chances to lose the backpack at a death by monsters and by players.
    Wire.u8(PromotionLossReductionPercent).u8(Reduction).u8(Reduction).u8(Reduction);
    Wire.u8(ContainerLoss).u8(ContainerLoss);
    // No skull, no amulet of loss, no history.
    Wire.boolean(false).boolean(false).u8(0);
    log(Server).write(QStringLiteral("sent the blessings dialog: %1 blessings held").arg(Held));
    Server.sendMessages(Session, {Wire.data()});
    return true;
}

} // namespace norva::test
