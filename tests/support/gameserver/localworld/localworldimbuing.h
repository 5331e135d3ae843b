#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace norva::test
{

// Imbuing in the local world: an imbuing shrine (the generated pedestal) stands a few fields
// south-east of the start, out of the other features' way. Using it opens the imbuing dialog for the character's war
// axe (tier 1) with two slots (the first empty, the second holding a strike imbuement), two imbuements to apply and the
// character's astral sources (vials and torches). An apply request imbues an empty slot when the character owns the
// sources, a clearing request empties a slot, each with its message box and a fresh refresh; the close request ends the
// dialog. Every message received and sent is written into the world's output with its fields ("imbuing: received ...",
// "imbuing: sent ...").
class TLocalWorldImbuing : public TLocalWorldFeature
{
public:
    // A use goes to the depot, then the containers, then here.
    static constexpr int UseTurn = 3;

    // Where the shrine stands.
    static constexpr uint16_t ShrineX = 105;
    static constexpr uint16_t ShrineY = 106;
    static constexpr uint8_t ShrineZ = 7;
    // The item the dialog imbues and its tier.
    static constexpr uint8_t ItemTier = 1;
    static constexpr uint8_t SlotCount = 2;
    // The imbuements to apply: the first needs two vials, the second three torches and a vial.
    static constexpr uint32_t VampirismId = 1;
    static constexpr uint32_t StrikeId = 2;

    // The line written for a client message of imbuing, or an empty text.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("imbuing"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
