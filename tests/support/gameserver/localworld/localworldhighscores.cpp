#include "support/gameserver/localworld/localworldhighscores.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace norva::test
{

namespace
{

constexpr uint8_t RegularRequest = 0;
constexpr uint8_t OwnCharacterRequest = 1;
constexpr uint8_t OwnCharacterNotListed = 2;
constexpr uint8_t PromotedOffset = 10;
// The world name that stands for the requesting character's world.
const QString OwnWorldName = QStringLiteral("OWN");

struct THighscoreRow
{
    QString name;
    // 1 to 4, plus PromotedOffset when promoted; 0 none.
    uint8_t vocation = 1;
    uint16_t level = 1;
    uint64_t experience = 0;
    uint16_t magicLevel = 0;
    bool own = false;
    QString loyaltyTitle;
    // The character's own world.
    QString world;
};

// A character's row; one the accounts file puts on no world plays in the local world.
THighscoreRow rowOf(const TLocalWorldServer& Server, const TLocalWorldCharacter& Character, bool Own)
{
    return {Character.creature.name, Character.vocation,  Character.level,
            Character.experience,    Character.skills[0], Own,
            Character.loyaltyTitle,  Character.world.isEmpty() ? Server.getWorld().worldName : Character.world};
}

// The category's value of a row: experience in points, or the magic level.
uint64_t highscoreValue(uint8_t Category, const THighscoreRow& Row)
{
    return Category == TLocalWorldHighscores::MagicLevelCategory ? Row.magicLevel : Row.experience;
}

// The character a live session plays under Name, or null when none does.
const TLocalWorldCharacter* playedCharacter(const TLocalWorldServer& Server, const QString& Name)
{
    for (const auto& pSession : Server.getSessions())
    {
        if (pSession->character && !pSession->featuresEnded && pSession->character->creature.name == Name)
        {
            return pSession->character.get();
        }
    }
    return nullptr;
}

// The world's characters as the character model tells them: every character of the accounts file,
// as a session plays it or else as its next sign-in makes it (with what it kept from its last
// session), and the requesting session's own (also when the file does not know it); best first in
// the category, the higher level and then the name deciding a tie.
std::vector<THighscoreRow> highscoreRows(TLocalWorldServer& Server, const TLocalWorldSession& Session,
                                         uint8_t Category)
{
    const TLocalWorldCharacter& Own = *Session.character;
    std::vector<THighscoreRow> Rows{rowOf(Server, Own, true)};
    for (const TLocalWorldCharacterDefinition& Definition : Server.getWorld().characters)
    {
        if (Definition.name == Own.creature.name)
        {
            continue;
        }
        if (const TLocalWorldCharacter* pPlayed = playedCharacter(Server, Definition.name))
        {
            Rows.push_back(rowOf(Server, *pPlayed, false));
        }
        else
        {
            Rows.push_back(rowOf(Server, *Server.enteringCharacter(Definition.name), false));
        }
    }
    std::sort(Rows.begin(), Rows.end(),
              [Category](const THighscoreRow& Left, const THighscoreRow& Right)
              {
                  const uint64_t LeftValue = highscoreValue(Category, Left);
                  const uint64_t RightValue = highscoreValue(Category, Right);
                  if (LeftValue != RightValue)
                  {
                      return LeftValue > RightValue;
                  }
                  if (Left.level != Right.level)
                  {
                      return Left.level > Right.level;
                  }
                  return Left.name < Right.name;
              });
    return Rows;
}

QString quoted(const QString& Text)
{
    return QLatin1Char('"') + Text + QLatin1Char('"');
}

} // namespace

TLocalWorldHighscores::TRequest TLocalWorldHighscores::readRequest(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    if (Cursor.u8() != clientopcodes::Highscores)
    {
        throw std::runtime_error("not a highscores request");
    }
    TRequest Request;
    Request.type = Cursor.u8();
    if (Request.type > OwnCharacterRequest)
    {
        throw std::runtime_error("a highscores request of an unknown type");
    }
    Request.category = Cursor.u8();
    Request.vocation = static_cast<int32_t>(Cursor.u32());
    Request.world = Cursor.str16();
    const uint8_t TypeCount = Cursor.u8();
    for (uint8_t Index = 0; Index < TypeCount; ++Index)
    {
        Request.worldTypes.push_back(Cursor.u8());
    }
    Request.worldGroup = Cursor.u8();
    if (Request.type == RegularRequest)
    {
        Request.page = Cursor.u16();
    }
    Request.entriesPerPage = Cursor.u8();
    noMoreBytes(Cursor, "a highscores request");
    return Request;
}

QString TLocalWorldHighscores::describe(const TRequest& Request)
{
    QStringList Types;
    for (const uint8_t Type : Request.worldTypes)
    {
        Types << QString::number(Type);
    }
    QString Line =
        QStringLiteral("%1 request world %2 vocation %3 category %4 world types [%5]")
            .arg(Request.type == OwnCharacterRequest ? QStringLiteral("own character") : QStringLiteral("regular"),
                 quoted(Request.world), QString::number(Request.vocation), QString::number(Request.category),
                 Types.join(QStringLiteral(", ")));
    if (Request.type == RegularRequest)
    {
        Line += QStringLiteral(" page %1").arg(Request.page);
    }
    return Line + QStringLiteral(" entries per page %1").arg(Request.entriesPerPage);
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldHighscores::getClientOpcodes() const
{
    return {{clientopcodes::Highscores}};
}

bool TLocalWorldHighscores::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(QStringLiteral("received ") + describe(readRequest(Message)));
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldHighscores::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                              const QByteArray& Message)
{
    if (Opcode != clientopcodes::Highscores || !Session.character)
    {
        return false;
    }
    const TRequest Request = readRequest(Message);
    const TLocalWorldLog Log = log(Server);
    const uint8_t Category = Request.category == MagicLevelCategory ? MagicLevelCategory : ExperienceCategory;
    const std::vector<THighscoreRow> Rows = highscoreRows(Server, Session, Category);
    // The worlds the lists know: the local world first, then each character's own in the rows' order.
    QStringList Worlds{Server.getWorld().worldName};
    for (const THighscoreRow& Row : Rows)
    {
        if (!Worlds.contains(Row.world))
        {
            Worlds << Row.world;
        }
    }
    const auto OwnRow = std::find_if(Rows.begin(), Rows.end(), [](const THighscoreRow& Row) { return Row.own; });
    const QString SelectedWorld = Request.world == OwnWorldName ? OwnRow->world : Request.world;

    const bool TypeMatches = Request.worldTypes.empty() ||
                             std::find(Request.worldTypes.begin(), Request.worldTypes.end(),
                                       Server.getWorld().worldType) != Request.worldTypes.end();
    std::vector<THighscoreRow> Listed;
    for (const THighscoreRow& Row : Rows)
    {
        const bool WorldMatches = SelectedWorld.isEmpty() || Row.world == SelectedWorld;
        const bool VocationMatches = Request.vocation < 0 || Row.vocation % PromotedOffset == Request.vocation;
        if (WorldMatches && TypeMatches && VocationMatches)
        {
            Listed.push_back(Row);
        }
    }
    const int PerPage = std::max<int>(1, Request.entriesPerPage);
    const int TotalPages = std::max<int>(1, (int(Listed.size()) + PerPage - 1) / PerPage);
    int Page = std::clamp<int>(Request.page, 1, TotalPages);
    if (Request.type == OwnCharacterRequest)
    {
        const auto Own = std::find_if(Listed.begin(), Listed.end(), [](const THighscoreRow& Row) { return Row.own; });
        if (Own == Listed.end())
        {
            Log.write(QStringLiteral("sent error %1").arg(OwnCharacterNotListed));
            Server.sendMessages(Session,
                                {TWireBuilder().u8(serveropcodes::Highscores).u8(OwnCharacterNotListed).data()});
            return true;
        }
        Page = int(Own - Listed.begin()) / PerPage + 1;
    }

    TWireBuilder Wire;
    Wire.u8(serveropcodes::Highscores).u8(0);
    Wire.u8(static_cast<uint32_t>(Worlds.size()));
    for (const QString& World : Worlds)
    {
        Wire.str16(World);
    }
    Wire.str16(SelectedWorld);
    Wire.u8(static_cast<uint32_t>(Request.worldTypes.size()));
    for (const uint8_t Type : Request.worldTypes)
    {
        Wire.u8(Type);
    }
    // Any protection type.
    Wire.u8(0xFF);
    const std::pair<int32_t, QString> Vocations[] = {
        {-1, QStringLiteral("All Vocations")}, {0, QStringLiteral("None")},      {1, QStringLiteral("Knights")},
        {2, QStringLiteral("Paladins")},       {3, QStringLiteral("Sorcerers")}, {4, QStringLiteral("Druids")}};
    Wire.u8(std::size(Vocations));
    for (const auto& [Vocation, Name] : Vocations)
    {
        Wire.u32(static_cast<uint32_t>(Vocation)).str16(Name);
    }
    Wire.u32(static_cast<uint32_t>(Request.vocation));
    Wire.u8(2).u8(ExperienceCategory).str16(QStringLiteral("Experience Points"));
    Wire.u8(MagicLevelCategory).str16(QStringLiteral("Magic Level"));
    Wire.u8(Category);
    Wire.u16(static_cast<uint32_t>(Page)).u16(static_cast<uint32_t>(TotalPages));
    const int First = (Page - 1) * PerPage;
    const int Last = std::min<int>(First + PerPage, int(Listed.size()));
    Wire.u8(static_cast<uint32_t>(std::max(0, Last - First)));
    int SelectedIndex = -1;
    QStringList Names;
    for (int Index = First; Index < Last; ++Index)
    {
        const THighscoreRow& Row = Listed[std::size_t(Index)];
        const int Rank = Index + 1;
        Wire.u32(static_cast<uint32_t>(Rank)).str16(Row.name).str16(Row.loyaltyTitle);
        Wire.u8(Row.vocation).str16(Row.world).u16(Row.level).boolean(Row.own).u64(highscoreValue(Category, Row));
        if (Row.own)
        {
            SelectedIndex = Index - First;
        }
        Names << QStringLiteral("%1 %2").arg(Rank).arg(quoted(Row.name));
    }
    Wire.u8(static_cast<uint8_t>(static_cast<int8_t>(SelectedIndex)));
    Wire.boolean(true);
    // Experience in points, magic level as a skill.
    Wire.u8(Category == MagicLevelCategory ? 0 : 1);
    Wire.u32(static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch() - UpdateAgeSeconds));

    Log.write(QStringLiteral("sent category %1 world %2 page %3 of %4: %5")
                  .arg(QString::number(Category), quoted(SelectedWorld), QString::number(Page),
                       QString::number(TotalPages), Names.join(QStringLiteral(", "))));
    Server.sendMessages(Session, {Wire.data()});
    return true;
}

} // namespace norva::test
