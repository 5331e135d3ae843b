#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace norva::test
{

// The reward wall in the local world. On entering, the character learns the wall's three days
// (each a free pick-items reward and a premium fixed bundle) with two resting-area bonuses,
// whether a reward is ready, its instant reward accesses and its one joker. Opening the wall
// answers with the next day unlocked and a running streak that ends later that day; the history
// request with the character's history. A collection marks today's reward taken (not ready, the
// wall showing it collected and the next day locked until the server save at 10:00 in the zone
// "Europe/Berlin", where the world's day begins, serverday.h), adds it to the history, says
// what was collected and, made away from a shrine, spends one instant reward access, whose new
// balance the server sends; a second collection that day, or one without an access left, is
// refused with a message. A returning character is given instant reward accesses once, on its
// first entry, with a text and a history line that say so. What the character collected outlasts
// its session; the world's daily rewards file, if it has one, records the day of each collection
// for the login web service's character list. Every message
// received and sent is written into the world's output with its fields ("daily reward: received
// ...", "daily reward: sent ...").
class TLocalWorldDailyReward : public TLocalWorldFeature
{
public:
    static constexpr uint8_t DayCount = 3;
    static constexpr uint16_t StreakLength = 4;
    // The running streak ends this long after the wall opens: within the day, as a streak does.
    static constexpr uint32_t StreakSecondsLeft = 20 * 3600 + 15 * 60;
    // Long past, so the first day's reward can be collected at once.
    static constexpr uint32_t UnlockTime = 1600000000;
    static constexpr uint32_t InstantRewardAccesses = 2;
    // The daily reward jokers the character holds.
    static constexpr uint32_t Jokers = 1;
    // The instant reward accesses a returning character is given on its first entry.
    static constexpr uint32_t ReturnerInstantRewardAccesses = 3;

    // The line written for a client message of the reward wall, or an empty text.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("daily reward"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
