#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QString>

#include <cstdint>

namespace norva::test
{

// A second character standing in the south-west corner of the room the player enters, to trade
// with: an offered object opens the trade with the player's offer and the partner's counter offer of
// coins; accepting or rejecting closes it.
class TLocalWorldPlayerTrade : public TLocalWorldFeature
{
public:
    static constexpr uint8_t ClientOpcodeTradeObject = 125;
    static constexpr uint8_t ClientOpcodeLookTrade = 126;
    static constexpr uint8_t ClientOpcodeAcceptTrade = 127;
    static constexpr uint8_t ClientOpcodeRejectTrade = 128;

    static constexpr uint8_t ServerOpcodeCreateOnMap = 106;
    static constexpr uint8_t ServerOpcodeOwnOffer = 125;
    static constexpr uint8_t ServerOpcodeCounterOffer = 126;
    static constexpr uint8_t ServerOpcodeCloseTrade = 127;

    static constexpr uint32_t PartnerId = 0x10000100;
    // The coins the partner offers back.
    static constexpr uint8_t CounterOfferCoins = 10;

    static QString partnerName() { return QStringLiteral("Trading Partner"); }

    // A line naming a trade request and its fields ("offer", "look", "accept", "reject"), or an
    // empty text for any other message; for the world's output.
    static QString describeClientMessage(const QByteArray& Message);

    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
