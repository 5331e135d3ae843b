#include "support/gameserver/localworld/localworldquickloot.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldmap.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"

#include <QStringList>

#include <map>
#include <set>

namespace norva::test
{

namespace
{

// The loot-container actions.
constexpr uint8_t LootSelectContainer = 0;
constexpr uint8_t LootClearContainer = 1;
constexpr uint8_t LootOpenContainer = 2;
constexpr uint8_t LootSetFallback = 3;

struct TQuickLootState
{
    // Container object type by object category.
    std::map<uint8_t, uint16_t> containers;
    bool mainBackpackAsFallback = false;
    // 0 a black list, 1 a white list.
    uint8_t listType = 0;
    std::set<uint16_t> listed;
};

// What a quick-loot message asks for; the fields a message does not carry stay 0.
struct TQuickLootRequest
{
    uint8_t opcode = 0;
    TLocalWorldPosition position;
    uint16_t typeId = 0;
    uint8_t action = 0;
    uint8_t category = 0;
    bool flag = false;
    std::vector<uint16_t> listed;
    QString line;
};

TQuickLootRequest readQuickLootRequest(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    TQuickLootRequest Request;
    Request.opcode = Cursor.u8();
    const auto readLootedObject = [&]
    {
        Request.position.x = Cursor.u16();
        Request.position.y = Cursor.u16();
        Request.position.z = Cursor.u8();
        Request.typeId = Cursor.u16();
        Cursor.u8();
    };
    if (Request.opcode == clientopcodes::QuickLoot)
    {
        readLootedObject();
        Request.flag = Cursor.u8() != 0;
        Request.line = QStringLiteral("loots %1,%2,%3 type %4%5")
                           .arg(Request.position.x)
                           .arg(Request.position.y)
                           .arg(Request.position.z)
                           .arg(Request.typeId)
                           .arg(Request.flag ? QStringLiteral(" and every corpse near") : QString());
    }
    else if (Request.opcode == clientopcodes::LootContainer)
    {
        Request.action = Cursor.u8();
        if (Request.action != LootSetFallback)
        {
            Request.category = Cursor.u8();
        }
        if (Request.action == LootSelectContainer)
        {
            readLootedObject();
        }
        if (Request.action == LootSetFallback)
        {
            Request.flag = Cursor.u8() != 0;
        }
        Request.line = QStringLiteral("loot container action %1, category %2, type %3, fallback %4")
                           .arg(Request.action)
                           .arg(Request.category)
                           .arg(Request.typeId)
                           .arg(Request.flag ? 1 : 0);
    }
    else if (Request.opcode == clientopcodes::QuickLootBlackWhitelist)
    {
        Request.action = Cursor.u8();
        const uint16_t Count = Cursor.u16();
        QStringList Types;
        for (uint16_t Index = 0; Index < Count; ++Index)
        {
            Request.listed.push_back(Cursor.u16());
            Types << QString::number(Request.listed.back());
        }
        Request.line = QStringLiteral("loot %1: %2")
                           .arg(Request.action == 0 ? QStringLiteral("black list") : QStringLiteral("white list"))
                           .arg(Types.join(QStringLiteral(", ")));
    }
    else
    {
        throw std::runtime_error("not a quick-loot message");
    }
    noMoreBytes(Cursor, "a quick-loot message");
    return Request;
}

QByteArray lootContainersMessage(const TQuickLootState& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::UpdateLootContainers).boolean(State.mainBackpackAsFallback);
    Wire.u8(static_cast<uint32_t>(State.containers.size()));
    for (const auto& [Category, TypeId] : State.containers)
    {
        Wire.u8(Category).u16(TypeId);
    }
    return Wire.data();
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldQuickLoot::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::QuickLoot}, {op::LootContainer}, {op::QuickLootBlackWhitelist}};
}

bool TLocalWorldQuickLoot::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    try
    {
        log(Server).write(QStringLiteral("client ") + readQuickLootRequest(Message).line);
        return true;
    }
    catch (const std::runtime_error&)
    {
        return false;
    }
}

bool TLocalWorldQuickLoot::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                             const QByteArray& Message)
{
    const TQuickLootRequest Request = readQuickLootRequest(Message);
    TQuickLootState& State = Session.state<TQuickLootState>();
    if (Opcode == clientopcodes::QuickLootBlackWhitelist)
    {
        // The server keeps the list for the next loot; nothing goes back.
        State.listType = Request.action;
        State.listed = std::set<uint16_t>(Request.listed.begin(), Request.listed.end());
        return true;
    }
    if (Opcode == clientopcodes::QuickLoot)
    {
        // What the corpse holds goes into the backpack; a corpse of another character's kill, or
        // one emptied, has nothing for this one.
        bool Corpse = Session.game && Request.typeId == assetgen::ids::SlimeCorpse &&
                      Session.game->hasItem(Request.position, Request.typeId);
        uint32_t Taken = 0;
        bool Holds = false;
        std::vector<QByteArray> Messages =
            Corpse ? TLocalWorldContainers::takeOffField(Session, Request.position, Request.typeId, Taken, Holds)
                   : std::vector<QByteArray>();
        if (Taken != 0)
        {
            log(Server).write(QStringLiteral("looted %1 objects into the backpack").arg(Taken));
        }
        else
        {
            Messages.push_back(Corpse ? textMessage(ModeStatus, QStringLiteral("No loot.")) : notPossibleMessage());
        }
        Server.sendMessages(Session, Messages);
        return true;
    }
    switch (Request.action)
    {
    case LootSelectContainer:
        State.containers[Request.category] = Request.typeId;
        break;
    case LootClearContainer:
        State.containers.erase(Request.category);
        break;
    case LootSetFallback:
        State.mainBackpackAsFallback = Request.flag;
        break;
    case LootOpenContainer:
    default:
        // Opening a loot container the world keeps nowhere: the assignments as they stand.
        break;
    }
    log(Server).write(QStringLiteral("sent loot containers: %1, fallback %2")
                          .arg(State.containers.size())
                          .arg(State.mainBackpackAsFallback ? 1 : 0));
    Server.sendMessages(Session, {lootContainersMessage(State)});
    return true;
}

} // namespace norva::test
