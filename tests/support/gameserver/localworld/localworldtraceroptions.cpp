#include "support/gameserver/localworld/localworldtraceroptions.h"

#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QStringList>

#include <array>
#include <set>

namespace norva::test
{

namespace
{

// The six flags in wire order (everyone, guild, party, VIPs, character whitelist, guild
// whitelist) and the four lists of changes (added and removed characters, added and removed
// guilds).
struct TWorldTracerUpdate
{
    std::array<bool, 6> flags = {false, true, true, false, false, false};
    std::array<QStringList, 4> lists;
};

// What the server keeps of a character's options.
struct TWorldTracerOptions
{
    std::array<bool, 6> flags = {false, true, true, false, false, false};
    std::set<QString> characters;
    std::set<QString> guilds;
};

TWorldTracerUpdate readTracerUpdate(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    TWorldTracerUpdate Update;
    for (bool& Flag : Update.flags)
    {
        Flag = Cursor.u8() != 0;
    }
    for (QStringList& List : Update.lists)
    {
        const uint16_t Count = Cursor.u16();
        for (uint16_t Index = 0; Index < Count; ++Index)
        {
            List << Cursor.str16();
        }
    }
    noMoreBytes(Cursor, "the location-search options");
    return Update;
}

QString describeTracerUpdate(const TWorldTracerUpdate& Update)
{
    QString Flags;
    for (const bool Flag : Update.flags)
    {
        Flags += Flag ? QLatin1Char('1') : QLatin1Char('0');
    }
    const auto list = [](const QStringList& Names) { return QStringLiteral("[%1]").arg(Names.join(QLatin1Char(','))); };
    return QStringLiteral("options flags %1 +chars%2 -chars%3 +guilds%4 -guilds%5")
        .arg(Flags, list(Update.lists[0]), list(Update.lists[1]), list(Update.lists[2]), list(Update.lists[3]));
}

QByteArray tracerUpdateMessage(const TWorldTracerUpdate& Update)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::UpdateTracerOptions);
    for (const bool Flag : Update.flags)
    {
        Wire.boolean(Flag);
    }
    for (const QStringList& List : Update.lists)
    {
        Wire.u16(static_cast<uint32_t>(List.size()));
        for (const QString& Name : List)
        {
            Wire.str16(Name);
        }
    }
    return Wire.data();
}

void applyTracerUpdate(TWorldTracerOptions& Options, const TWorldTracerUpdate& Update)
{
    Options.flags = Update.flags;
    Options.characters.insert(Update.lists[0].begin(), Update.lists[0].end());
    for (const QString& Name : Update.lists[1])
    {
        Options.characters.erase(Name);
    }
    Options.guilds.insert(Update.lists[2].begin(), Update.lists[2].end());
    for (const QString& Name : Update.lists[3])
    {
        Options.guilds.erase(Name);
    }
}

} // namespace

QString TLocalWorldTracerOptions::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty() || static_cast<uint8_t>(Message.at(0)) != clientopcodes::SetTracerOptions)
    {
        return QString();
    }
    try
    {
        return describeTracerUpdate(readTracerUpdate(Message));
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("options (unreadable)");
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldTracerOptions::getClientOpcodes() const
{
    return {{clientopcodes::SetTracerOptions}};
}

std::vector<QByteArray> TLocalWorldTracerOptions::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    if (Server.getWorld().worldType != OptionalPvpWorldType)
    {
        return {};
    }
    TWorldTracerOptions& Options = Session.state<TWorldTracerOptions>();
    TWorldTracerUpdate Update;
    if (Options.characters.empty() && Options.guilds.empty())
    {
        Update.lists[0] << QStringLiteral("Local Sorcerer");
        Update.lists[2] << QStringLiteral("Red Hand");
        applyTracerUpdate(Options, Update);
    }
    else
    {
        Update.flags = Options.flags;
        Update.lists[0] = QStringList(Options.characters.begin(), Options.characters.end());
        Update.lists[2] = QStringList(Options.guilds.begin(), Options.guilds.end());
    }
    log(Server).write(QStringLiteral("sent ") + describeTracerUpdate(Update));
    return {tracerUpdateMessage(Update)};
}

bool TLocalWorldTracerOptions::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(QStringLiteral("received ") + Line);
    return true;
}

bool TLocalWorldTracerOptions::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                                 const QByteArray& Message)
{
    // Only a character on a world with optional PvP has options to change.
    if (Opcode != clientopcodes::SetTracerOptions || !Session.character ||
        Server.getWorld().worldType != OptionalPvpWorldType)
    {
        return false;
    }
    const TWorldTracerUpdate Update = readTracerUpdate(Message);
    applyTracerUpdate(Session.state<TWorldTracerOptions>(), Update);
    log(Server).write(QStringLiteral("sent ") + describeTracerUpdate(Update));
    Server.sendMessages(Session, {tracerUpdateMessage(Update)});
    return true;
}

} // namespace norva::test
