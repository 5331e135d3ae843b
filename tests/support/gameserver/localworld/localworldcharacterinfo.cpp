#include "support/gameserver/localworld/localworldcharacterinfo.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <stdexcept>

namespace norva::test
{

namespace
{

// The categories and errors of the character information message.
constexpr uint8_t CombatStatisticsKind = 2;
constexpr uint8_t DeathsKind = 3;
constexpr uint8_t KillsKind = 4;
constexpr uint8_t NoError = 0;
constexpr uint8_t NoData = 1;
constexpr uint8_t NoPermissionForCharacter = 2;

// The damage type of the attack and of the one damage reduction: fire.
constexpr uint8_t FireDamage = 1;
// The running concoction: an object type with its seconds left.
constexpr uint16_t ConcoctionType = 3000;
constexpr uint16_t ConcoctionSeconds = 600;

struct TCharacterInfoRequest
{
    uint32_t characterId = 0;
    uint8_t kind = 0;
};

TCharacterInfoRequest readCharacterInfoRequest(TWireCursor& Cursor)
{
    TCharacterInfoRequest Request;
    Request.characterId = Cursor.u32();
    Request.kind = Cursor.u8();
    if (Request.kind == DeathsKind || Request.kind == KillsKind)
    {
        // Entries per page and the page.
        Cursor.u16();
        Cursor.u16();
    }
    noMoreBytes(Cursor, "the character information request");
    return Request;
}

QByteArray characterInfoError(uint8_t Kind, uint8_t Error)
{
    return TWireBuilder().u8(serveropcodes::CyclopediaCharacterInfo).u8(Kind).u8(Error).data();
}

} // namespace

QByteArray TLocalWorldCharacterInfo::combatStatisticsMessage(const TLocalWorldCharacter& Character)
{
    const TLocalWorldCombatStatistics& Combat = Character.combat;
    TWireBuilder Wire;
    Wire.u8(serveropcodes::CyclopediaCharacterInfo).u8(CombatStatisticsKind).u8(NoError);
    for (const auto& [Value, Base] : Combat.specialSkills)
    {
        Wire.u16(Value).u16(Base);
    }
    for (const auto& [Value, Base] : Combat.percentSkills)
    {
        Wire.u16(Value).u16(Base);
    }
    for (const uint16_t Bonus : Combat.bonuses)
    {
        Wire.u16(Bonus);
    }
    Wire.u8(Combat.blessings).u8(Combat.maxBlessings).u16(Combat.attack).u8(FireDamage);
    // No part of the attack converted to another element.
    Wire.u8(0).u8(0);
    Wire.u16(Combat.armor).u16(Combat.defense);
    // One damage reduction: 10 percent against fire.
    Wire.u8(1).u8(FireDamage).u8(10);
    Wire.u8(1).u16(ConcoctionType).u16(ConcoctionSeconds);
    return Wire.data();
}

QString TLocalWorldCharacterInfo::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty() || static_cast<uint8_t>(Message.at(0)) != clientopcodes::OpenCyclopediaCharacterInfo)
    {
        return QString();
    }
    try
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        const TCharacterInfoRequest Request = readCharacterInfoRequest(Cursor);
        return QStringLiteral("character info request %1 kind %2").arg(Request.characterId).arg(Request.kind);
    }
    catch (const std::runtime_error& Error)
    {
        return QStringLiteral("unreadable character info request (%1)").arg(QString::fromLatin1(Error.what()));
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldCharacterInfo::getClientOpcodes() const
{
    return {{clientopcodes::OpenCyclopediaCharacterInfo}};
}

std::vector<QByteArray> TLocalWorldCharacterInfo::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (!Session.character)
    {
        return {};
    }
    log(Server).write(QStringLiteral("combat statistics sent"));
    return {combatStatisticsMessage(*Session.character)};
}

bool TLocalWorldCharacterInfo::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(Line);
    return true;
}

bool TLocalWorldCharacterInfo::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                                 const QByteArray& Message)
{
    if (!Session.character || Opcode != clientopcodes::OpenCyclopediaCharacterInfo)
    {
        return false;
    }
    TWireCursor Cursor(Message);
    Cursor.u8();
    const TCharacterInfoRequest Request = readCharacterInfoRequest(Cursor);
    const TLocalWorldCharacter& Character = *Session.character;
    QByteArray Answer;
    if (Request.characterId != Character.creature.id)
    {
        Answer = characterInfoError(Request.kind, NoPermissionForCharacter);
    }
    else if (Request.kind == CombatStatisticsKind)
    {
        Answer = combatStatisticsMessage(Character);
    }
    else
    {
        Answer = characterInfoError(Request.kind, NoData);
    }
    Server.sendMessages(Session, {Answer});
    return true;
}

} // namespace norva::test
