#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

namespace norva::test
{

struct TLocalWorldCharacter;

// The local world's character information: the character's own combat statistics (special
// skills, percentage skills, the combat bonuses, blessings, attack and defence values, a damage
// reduction and a running concoction) arrive as the character enters the world and again on each
// request for them. Requests for the character itself (its id or 0) answer every category: base
// information, general statistics, two pages of deaths, a kill, no achievements and no items,
// the offered outfits and mounts, store purchases, the worn objects, account information and three
// titles, of which the character shows the one it chose last. One for another character is answered with "no permission". Written from the wire
// layouts.
class TLocalWorldCharacterInfo : public TLocalWorldFeature
{
public:
    // The combat statistics message of the character.
    static QByteArray combatStatisticsMessage(const TLocalWorldCharacter& Character);
    // A line for the world's output for a character information request, e.g. "character info
    // request 268435456 kind 2"; empty for any other message.
    static QString describeClientMessage(const QByteArray& Message);

    QString getName() const override { return QStringLiteral("character info"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;

private:
    // Takes the friend-system action that chooses the character's title (any other action goes
    // on to the friend system): a title the character may choose becomes its title, kept for its
    // next sessions, and the titles are sent again either way.
    bool chooseTitle(TLocalWorldServer& Server, TLocalWorldSession& Session, const QByteArray& Message);
};

} // namespace norva::test
