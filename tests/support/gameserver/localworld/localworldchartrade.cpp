#include "support/gameserver/localworld/localworldchartrade.h"

#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include "support/assetgen/assetgenerator.h"

#include <QDateTime>
#include <QStringList>

namespace norva::test
{

// Named, not anonymous: the folder builds as one unit, where other features' helpers share names.
namespace chartradewire
{

namespace ids = assetgen::ids;

enum EAction : uint8_t
{
    RequestBaseData = 0,
    RequestHighlights = 1,
    CheckConfiguration = 2,
    ConfirmConfiguration = 3,
};

constexpr uint32_t DaySeconds = 86400;

// An item of the generated asset set as the wire carries it: the axe alone has a tier byte.
void appendItem(TWireBuilder& Wire, uint16_t TypeId, uint8_t Tier, uint32_t Amount)
{
    Wire.u16(TypeId);
    if (TypeId == ids::Axe)
        Wire.u8(Tier);
    Wire.u32(Amount);
}

QString readItems(TWireCursor& Cursor)
{
    QStringList Items;
    const uint8_t Count = Cursor.u8();
    for (uint8_t Index = 0; Index < Count; ++Index)
    {
        const uint16_t TypeId = Cursor.u16();
        const uint8_t Tier = TypeId == ids::Axe ? Cursor.u8() : 0;
        Items << QStringLiteral("%1/%2").arg(TypeId).arg(Tier);
    }
    return QStringLiteral("[%1]").arg(Items.join(QLatin1Char(',')));
}

QString readAction(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    const uint8_t Action = Cursor.u8();
    QString Line = QStringLiteral("action %1").arg(Action);
    if (Action == CheckConfiguration || Action == ConfirmConfiguration)
    {
        const uint32_t Bid = Cursor.u32();
        const uint32_t End = Cursor.u32();
        const QString Items = readItems(Cursor);
        const QString StoreItems = readItems(Cursor);
        QStringList Ids;
        const uint8_t Count = Cursor.u8();
        for (uint8_t Index = 0; Index < Count; ++Index)
            Ids << QString::number(Cursor.u16());
        Line += QStringLiteral(" bid %1 end %2 items %3 store items %4 highlights [%5]")
                    .arg(Bid)
                    .arg(End)
                    .arg(Items, StoreItems, Ids.join(QLatin1Char(',')));
    }
    noMoreBytes(Cursor, "the character trade action");
    return Line;
}

QByteArray baseDataMessage(const TLocalWorldCharacter& Character, uint32_t Now)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::CharacterTradeConfiguration).u8(0);
    Wire.str16(Character.creature.name).u16(Character.level).u8(Character.vocation);
    // Look type, four colours and the addons.
    Wire.u16(ids::Outfit).u8(78).u8(69).u8(58).u8(76).u8(0);
    Wire.u8(0);
    Wire.u32(Now + DaySeconds).u32(Now + 28 * DaySeconds).u16(TLocalWorldCharTrade::MinimumMinimumBid);
    Wire.u8(2);
    Wire.str16(QStringLiteral("The character is not a guild leader.")).boolean(true);
    Wire.str16(QStringLiteral("The character owns no house.")).boolean(true);
    return Wire.data();
}

std::vector<QByteArray> highlightMessages()
{
    TWireBuilder Items;
    Items.u8(serveropcodes::CharacterTradeConfiguration).u8(1).u16(2);
    appendItem(Items, ids::Sword, 0, 1);
    appendItem(Items, ids::Axe, 2, 1);
    TWireBuilder StoreItems;
    StoreItems.u8(serveropcodes::CharacterTradeConfiguration).u8(2).u16(1);
    appendItem(StoreItems, ids::Torch, 0, 3);
    TWireBuilder Textual;
    Textual.u8(serveropcodes::CharacterTradeConfiguration).u8(3).u8(1);
    Textual.u8(0).str16(QStringLiteral("Skills")).u16(2);
    Textual.u16(1).str16(QStringLiteral("Magic level 80"));
    Textual.u16(2).str16(QStringLiteral("Sword fighting 95"));
    return {Items.data(), StoreItems.data(), Textual.data()};
}

QByteArray summaryMessage()
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::CharacterTradeConfiguration).u8(4).u16(TLocalWorldCharTrade::AuctionFee).u8(0);
    return Wire.data();
}

} // namespace chartradewire

QString TLocalWorldCharTrade::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty() || static_cast<uint8_t>(Message.at(0)) != clientopcodes::CharacterTradeConfigurationAction)
        return QString();
    try
    {
        return chartradewire::readAction(Message);
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("action (unreadable)");
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldCharTrade::getClientOpcodes() const
{
    return {{clientopcodes::CharacterTradeConfigurationAction}};
}

bool TLocalWorldCharTrade::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
        return false;
    log(Server).write(QStringLiteral("received ") + Line);
    return true;
}

bool TLocalWorldCharTrade::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                             const QByteArray& Message)
{
    if (Opcode != clientopcodes::CharacterTradeConfigurationAction || !Session.character)
        return false;
    chartradewire::readAction(Message);
    const uint8_t Action = static_cast<uint8_t>(Message.at(1));
    switch (Action)
    {
    case chartradewire::RequestBaseData:
        log(Server).write(QStringLiteral("sent character %1").arg(Session.character->creature.name));
        Server.sendMessages(Session, {chartradewire::baseDataMessage(*Session.character,
                                                                     uint32_t(QDateTime::currentSecsSinceEpoch()))});
        return true;
    case chartradewire::RequestHighlights:
        log(Server).write(QStringLiteral("sent items [107/0,109/2] store items [110] highlights [1,2]"));
        Server.sendMessages(Session, chartradewire::highlightMessages());
        return true;
    case chartradewire::CheckConfiguration:
        log(Server).write(QStringLiteral("sent summary fee %1 errors []").arg(AuctionFee));
        Server.sendMessages(Session, {chartradewire::summaryMessage()});
        return true;
    default:
        return true;
    }
}

} // namespace norva::test
