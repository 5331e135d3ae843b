#include "support/gameserver/localworld/localworldimbuing.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldtexts.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace norva::test
{

namespace ids = assetgen::ids;

namespace
{

// The gold balances the dialog's costs are paid from.
constexpr uint8_t ImbuingBankGold = 0;
constexpr uint8_t ImbuingInventoryGold = 1;
// What clearing a slot costs.
constexpr uint32_t ClearingGoldCost = 250;

// Message box kinds of imbuing.
constexpr uint8_t ImbuingSucceeded = 0;
constexpr uint8_t ImbuingFailed = 1;
constexpr uint8_t ClearingSucceeded = 10;
constexpr uint8_t ClearingFailed = 11;

struct TWorldImbuement
{
    uint32_t id = 0;
    QString name;
    QString description;
    QString category;
    uint16_t iconId = 0;
    uint32_t durationSeconds = 72000;
    // Object type and required count.
    std::vector<std::pair<uint16_t, uint16_t>> sources;
    uint32_t goldCost = 0;
    uint8_t successRate = 100;
    uint32_t protectionGoldCost = 0;
};

const std::vector<TWorldImbuement>& localWorldImbuements()
{
    static const std::vector<TWorldImbuement> Imbuements = {
        {TLocalWorldImbuing::VampirismId,
         QStringLiteral("Basic Vampirism"),
         QStringLiteral("Leeches life from every hit."),
         QStringLiteral("Life Leech"),
         3,
         72000,
         {{static_cast<uint16_t>(ids::Vial), 2}},
         1000,
         90,
         10000},
        {TLocalWorldImbuing::StrikeId,
         QStringLiteral("Basic Strike"),
         QStringLiteral("Raises the chance of a critical hit."),
         QStringLiteral("Critical Hit"),
         7,
         72000,
         {{static_cast<uint16_t>(ids::Torch), 3}, {static_cast<uint16_t>(ids::Vial), 1}},
         7500,
         29,
         10000},
    };
    return Imbuements;
}

const TWorldImbuement* findWorldImbuement(uint32_t Id)
{
    for (const TWorldImbuement& Imbuement : localWorldImbuements())
    {
        if (Imbuement.id == Id)
        {
            return &Imbuement;
        }
    }
    return nullptr;
}

// What a session's dialog knows: the item's slots (an imbuement id and its remaining seconds, 0
// for an empty slot) and the character's astral sources.
struct TImbuingState
{
    std::vector<std::pair<uint32_t, uint32_t>> itemSlots = {{0, 0}, {TLocalWorldImbuing::StrikeId, 3600}};
    std::map<uint16_t, uint16_t> stock = {{static_cast<uint16_t>(ids::Vial), 5},
                                          {static_cast<uint16_t>(ids::Torch), 4}};
    bool open = false;
};

void appendWorldImbuement(TWireBuilder& Wire, const TWorldImbuement& Imbuement)
{
    Wire.u32(Imbuement.id)
        .str16(Imbuement.name)
        .str16(Imbuement.description)
        .str16(Imbuement.category)
        .u16(Imbuement.iconId)
        .u32(Imbuement.durationSeconds)
        .boolean(false)
        .u8(static_cast<uint32_t>(Imbuement.sources.size()));
    for (const auto& [TypeId, Count] : Imbuement.sources)
    {
        Wire.u16(TypeId).str16(QStringLiteral("astral source %1").arg(TypeId)).u16(Count);
    }
    Wire.u32(Imbuement.goldCost).u8(Imbuement.successRate).u32(Imbuement.protectionGoldCost);
}

std::pair<QByteArray, QString> imbuingRefreshMessage(const TImbuingState& State)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::ImbuingDialogRefresh).u16(ids::Axe).u8(TLocalWorldImbuing::ItemTier);
    Wire.u8(static_cast<uint32_t>(State.itemSlots.size()));
    QStringList Slots;
    for (const auto& [Id, Remaining] : State.itemSlots)
    {
        const TWorldImbuement* pImbuement = findWorldImbuement(Id);
        Wire.boolean(pImbuement != nullptr);
        if (pImbuement)
        {
            appendWorldImbuement(Wire, *pImbuement);
            Wire.u32(Remaining).u32(ClearingGoldCost);
            Slots << QStringLiteral("%1 (%2 s)").arg(Id).arg(Remaining);
        }
        else
        {
            Slots << QStringLiteral("empty");
        }
    }
    Wire.u16(static_cast<uint32_t>(localWorldImbuements().size()));
    QStringList Offered;
    for (const TWorldImbuement& Imbuement : localWorldImbuements())
    {
        appendWorldImbuement(Wire, Imbuement);
        Offered << QStringLiteral("%1 \"%2\"").arg(Imbuement.id).arg(Imbuement.description);
    }
    Wire.u32(static_cast<uint32_t>(State.stock.size()));
    QStringList Stock;
    for (const auto& [TypeId, Count] : State.stock)
    {
        Wire.u16(TypeId).u16(Count);
        Stock << QStringLiteral("%1x%2").arg(Count).arg(TypeId);
    }
    return {Wire.data(), QStringLiteral("dialog refresh: item %1 tier %2, slots [%3], imbuements [%4], stock [%5]")
                             .arg(ids::Axe)
                             .arg(TLocalWorldImbuing::ItemTier)
                             .arg(Slots.join(QStringLiteral(", ")), Offered.join(QStringLiteral(", ")),
                                  Stock.join(QStringLiteral(", ")))};
}

std::pair<QByteArray, QString> imbuingMessageDialog(uint8_t Kind, const QString& Text)
{
    return {TWireBuilder().u8(serveropcodes::ShowMessageDialog).u8(Kind).str16(Text).data(),
            QStringLiteral("message dialog kind %1: %2").arg(Kind).arg(Text)};
}

void sendImbuingMessages(TLocalWorldServer& Server, TLocalWorldSession& Session, const TLocalWorldLog& Log,
                         const std::vector<std::pair<QByteArray, QString>>& Messages)
{
    std::vector<QByteArray> Wire;
    for (const auto& [Message, Line] : Messages)
    {
        Log.write(QStringLiteral("sent ") + Line);
        Wire.push_back(Message);
    }
    Server.sendMessages(Session, Wire);
}

QString notEnoughGold(const QString& What, uint64_t Cost, const TLocalWorldCharacter& Character)
{
    return QStringLiteral("You do not have enough gold: %1 costs %2 gold, you have %3 gold.")
        .arg(What, goldText(Cost), goldText(Character.inventoryGold + Character.bankGold));
}

// The character's two gold balances, after a payment.
std::vector<std::pair<QByteArray, QString>> goldBalanceMessages(const TLocalWorldCharacter& Character)
{
    std::vector<std::pair<QByteArray, QString>> Messages;
    for (const auto& [Kind, Gold] : {std::pair<uint8_t, uint64_t>(ImbuingBankGold, Character.bankGold),
                                     std::pair<uint8_t, uint64_t>(ImbuingInventoryGold, Character.inventoryGold)})
    {
        Messages.emplace_back(TWireBuilder().u8(serveropcodes::ResourceBalance).u8(Kind).u64(Gold).data(),
                              QStringLiteral("balance of kind %1: %2").arg(Kind).arg(Gold));
    }
    return Messages;
}

// Applies the imbuement to the slot when it is empty and the character owns the sources and the
// gold: its cost, and that of the protection charm when it is used.
std::pair<uint8_t, QString> applyWorldImbuement(TImbuingState& State, TLocalWorldCharacter& Character, uint8_t Slot,
                                                uint32_t Id, bool ProtectionCharm)
{
    const TWorldImbuement* pImbuement = findWorldImbuement(Id);
    if (!pImbuement || Slot >= State.itemSlots.size() || State.itemSlots[Slot].first != 0)
    {
        return {ImbuingFailed, QStringLiteral("This imbuement cannot be applied to that slot.")};
    }
    for (const auto& [TypeId, Count] : pImbuement->sources)
    {
        if (State.stock[TypeId] < Count)
        {
            return {ImbuingFailed, QStringLiteral("You do not have the required astral sources.")};
        }
    }
    const uint64_t Cost =
        uint64_t(pImbuement->goldCost) + (ProtectionCharm ? uint64_t(pImbuement->protectionGoldCost) : 0);
    if (!Character.payGold(Cost))
    {
        return {ImbuingFailed, notEnoughGold(pImbuement->name, Cost, Character)};
    }
    for (const auto& [TypeId, Count] : pImbuement->sources)
    {
        State.stock[TypeId] = static_cast<uint16_t>(State.stock[TypeId] - Count);
    }
    State.itemSlots[Slot] = {Id, pImbuement->durationSeconds};
    return {ImbuingSucceeded, QStringLiteral("Your item was imbued with %1.").arg(pImbuement->name)};
}

} // namespace

QString TLocalWorldImbuing::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    TWireCursor Cursor(Message);
    const uint8_t Opcode = Cursor.u8();
    try
    {
        switch (Opcode)
        {
        case clientopcodes::ApplyImbuement:
        {
            const uint8_t Slot = Cursor.u8();
            const uint32_t Id = Cursor.u32();
            const bool Charm = Cursor.u8() != 0;
            return QStringLiteral("apply imbuement slot %1 id %2 protection charm %3").arg(Slot).arg(Id).arg(Charm);
        }
        case clientopcodes::ApplyClearingCharm:
            return QStringLiteral("apply clearing charm slot %1").arg(Cursor.u8());
        case clientopcodes::CloseImbuingDialog:
            return QStringLiteral("close dialog");
        default:
            return QString();
        }
    }
    catch (const std::runtime_error&)
    {
        return QStringLiteral("unreadable imbuing request");
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldImbuing::getClientOpcodes() const
{
    namespace op = clientopcodes;
    return {{op::UseObject, UseTurn}, {op::ApplyImbuement}, {op::ApplyClearingCharm}, {op::CloseImbuingDialog}};
}

std::vector<QByteArray> TLocalWorldImbuing::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    // A world whose client reads no appearances has no shrine: the pedestal's bytes depend on them.
    if (!Server.getWorld().map.playerCarriesThings || !Session.game)
    {
        return {};
    }
    // The shrine's pedestal belongs to the map, which sends it again with its field.
    std::vector<QByteArray> Shrine =
        Session.game->placeItem({{ShrineX, ShrineY, ShrineZ}, static_cast<uint16_t>(ids::Pedestal), 1});
    if (!Shrine.empty())
    {
        log(Server).write(QStringLiteral("sent shrine at %1,%2,%3").arg(ShrineX).arg(ShrineY).arg(ShrineZ));
    }
    return Shrine;
}

bool TLocalWorldImbuing::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(QStringLiteral("received ") + Line);
    return true;
}

bool TLocalWorldImbuing::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                           const QByteArray& Message)
{
    if (!Session.character)
    {
        return false;
    }
    TImbuingState& State = Session.state<TImbuingState>();
    const TLocalWorldLog Log = log(Server);
    TWireCursor Cursor(Message);
    Cursor.u8();
    switch (Opcode)
    {
    case clientopcodes::UseObject:
    {
        const uint16_t X = Cursor.u16();
        const uint16_t Y = Cursor.u16();
        const uint8_t Z = Cursor.u8();
        const uint16_t TypeId = Cursor.u16();
        if (TypeId != ids::Pedestal || X != ShrineX || Y != ShrineY || Z != ShrineZ)
        {
            return false;
        }
        Log.write(QStringLiteral("received use of the shrine at %1,%2,%3").arg(X).arg(Y).arg(Z));
        State.open = true;
        sendImbuingMessages(Server, Session, Log, {imbuingRefreshMessage(State)});
        return true;
    }
    case clientopcodes::ApplyImbuement:
    {
        const uint8_t Slot = Cursor.u8();
        const uint32_t Id = Cursor.u32();
        const bool ProtectionCharm = Cursor.u8() != 0;
        if (!State.open)
        {
            sendImbuingMessages(
                Server, Session, Log,
                {imbuingMessageDialog(ImbuingFailed, QStringLiteral("You are not at an imbuing shrine."))});
            return true;
        }
        const auto [Kind, Text] = applyWorldImbuement(State, *Session.character, Slot, Id, ProtectionCharm);
        std::vector<std::pair<QByteArray, QString>> Answers = {imbuingMessageDialog(Kind, Text)};
        if (Kind == ImbuingSucceeded)
        {
            for (auto& Balance : goldBalanceMessages(*Session.character))
            {
                Answers.push_back(std::move(Balance));
            }
        }
        Answers.push_back(imbuingRefreshMessage(State));
        sendImbuingMessages(Server, Session, Log, Answers);
        return true;
    }
    case clientopcodes::ApplyClearingCharm:
    {
        const uint8_t Slot = Cursor.u8();
        if (!State.open || Slot >= State.itemSlots.size() || State.itemSlots[Slot].first == 0)
        {
            sendImbuingMessages(
                Server, Session, Log,
                {imbuingMessageDialog(ClearingFailed, QStringLiteral("There is nothing to clear in that slot."))});
            return true;
        }
        if (!Session.character->payGold(ClearingGoldCost))
        {
            sendImbuingMessages(
                Server, Session, Log,
                {imbuingMessageDialog(ClearingFailed, notEnoughGold(QStringLiteral("Clearing the slot"),
                                                                    ClearingGoldCost, *Session.character))});
            return true;
        }
        State.itemSlots[Slot] = {0, 0};
        std::vector<std::pair<QByteArray, QString>> Answers = {
            imbuingMessageDialog(ClearingSucceeded, QStringLiteral("The slot was cleared."))};
        for (auto& Balance : goldBalanceMessages(*Session.character))
        {
            Answers.push_back(std::move(Balance));
        }
        Answers.push_back(imbuingRefreshMessage(State));
        sendImbuingMessages(Server, Session, Log, Answers);
        return true;
    }
    case clientopcodes::CloseImbuingDialog:
        State.open = false;
        return true;
    default:
        return false;
    }
}

} // namespace norva::test
