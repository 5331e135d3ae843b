#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace norva::test
{

// The quest log in the local world: the character knows two quest lines, "The Lost Lantern"
// (flags 11 and 12, open) and "Harbour Errands" (flag 21, completed), and tracks flag 11 when
// entering the world. A quest log request is answered with the two lines, a quest line request
// with its flags and, for each of them that is tracked, a single tracker update. A tracking
// request keeps the known ids of the set it carries (at most MaxTracked) and is answered with the
// full tracked list. Every message received and sent is written into the world's output with its
// fields ("questlog: received ...", "questlog: sent ...").
class TLocalWorldQuestLog : public TLocalWorldFeature
{
public:
    static constexpr uint16_t LanternLine = 1;
    static constexpr uint16_t HarbourLine = 2;
    static constexpr uint16_t FindLanternFlag = 11;
    static constexpr uint16_t ReturnLanternFlag = 12;
    static constexpr uint16_t CratesFlag = 21;
    // More tracked ids than this are refused by the world.
    static constexpr int MaxTracked = 2;

    // The line written for a client message of the quest log, or an empty text.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("questlog"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
