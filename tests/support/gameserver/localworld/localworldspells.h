#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include "support/gameserver/localworld/localworldmap.h"

#include <QString>

#include <map>

namespace norva::test
{

// Spells and object uses of the local world: the character knows the world's spells (its basic
// data names them when it enters the world); words of a known spell said aloud spend its mana,
// heal the caster up to its maximum hit points, start the spell's and its group's cooldowns,
// show an effect on the caster and send its new figures, or are refused when the mana is too
// little or while the spell's cooldown or its group's runs ("You are exhausted."); an object used
// on the
// player's own creature starts the multi-use cooldown and shows an effect there. "velu res" said
// aloud calls a summon (a slime) onto a free field beside the caster, which every character in
// the world sees as the caster's summon until the caster leaves.
class TLocalWorldSpells : public TLocalWorldFeature
{
public:
    // Talk's turn after the hunting reports: spell words are cast before the trader and the chat
    // hear the line.
    static constexpr int TalkTurn = 2;
    // A use on a creature's turn after the hunting reports.
    static constexpr int UseTurn = 2;

    struct TUseOnCreature
    {
        uint16_t objectTypeId = 0;
        uint32_t creatureId = 0;
    };

    // The hit points the spell of Words (said aloud, any case and spacing) heals the session's
    // character, no more than it misses of its maximum; 0 for words of no healing spell, or when
    // the world refuses to cast it (too little mana, a cooldown running).
    static uint32_t healingOf(const QString& Words, const TLocalWorldSession& Session);

    // The fields of a client message (opcode first); both throw std::runtime_error for a
    // message that ends early or runs on.
    static TUseOnCreature readUseOnCreature(const QByteArray& Message);
    // The talk's mode goes into Mode when given.
    static QString readTalkText(const QByteArray& Message, uint8_t* pMode = nullptr);

    QString getName() const override { return QStringLiteral("spells"); }
    // "client uses object ..." and "client says ...".
    QString getLogPrefix() const override { return QStringLiteral("client "); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    // The character knows every spell the world answers.
    std::vector<QByteArray> enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session) override;
    // Names what an action button or a hotkey used, and on whom, and what the character says.
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
    void sessionClosed(TLocalWorldServer& Server, TLocalWorldSession& Session) override;

    // The creature id of the summon of the character with creature id Master.
    static uint32_t summonIdOf(uint32_t Master) { return SummonIds + Master; }

private:
    static constexpr uint32_t SummonIds = 0x40000000;

    // Calls the caster's summon beside it; refused when it has one or no field beside it is free.
    void summon(TLocalWorldServer& Server, TLocalWorldSession& Session);
    // The message that puts the summon of Master on Session's map.
    std::vector<QByteArray> showSummon(TLocalWorldSession& Session, uint32_t Master);

    // The summons in the world, by their masters' creature ids.
    std::map<uint32_t, TLocalWorldCreature> m_Summons;
};

} // namespace norva::test
