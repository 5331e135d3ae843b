#include "support/gameserver/localworld/localworldinspection.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldnpctrade.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <algorithm>
#include <stdexcept>

namespace norva::test
{

namespace
{

namespace ids = assetgen::ids;

// Positions outside the map: x 0xFFFF, then y names an inventory slot (1 to 10).
constexpr uint16_t NotOnMap = 0xFFFF;
constexpr uint8_t LastEquipmentSlot = 10;

// What an inspect request names: a position (target 0), a trader's good (target 1), a trade
// entry (target 2) or the cyclopedia's object (target 3).
constexpr uint8_t TargetPosition = 0;
constexpr uint8_t TargetNpcTrade = 1;
constexpr uint8_t TargetSafeTrade = 2;
constexpr uint8_t TargetObjectInfo = 3;

// The inspection list's kinds (objects, a player) and window (the inspect window).
constexpr uint8_t KindObjects = 0;
constexpr uint8_t KindPlayer = 1;
constexpr uint8_t WindowInspect = 0;
// The cyclopedia's item information asks for one object type and reads the answer for its window.
constexpr uint8_t WindowItemInformation = 1;

// The inspection command that asks for a player's inspection; 1 to 5 carry the player's id.
constexpr uint8_t CommandInspect = 4;
constexpr uint8_t LastCommandWithId = 5;

// The outfit dialog's modes: the regular selection, the try-on of an outfit for the character
// itself and for a hireling.
constexpr uint8_t RegularSelection = 0;
constexpr uint8_t TryOutfit = 1;
constexpr uint8_t HirelingTryOutfit = 4;
// The outfit dialog requests that try a look on the character itself and on a hireling.
constexpr uint8_t RequestPlayerTryOn = 1;
constexpr uint8_t RequestHirelingTryOn = 3;

struct TInspectRequest
{
    uint8_t target = 0;
    uint16_t x = 0;
    uint16_t y = 0;
    uint8_t z = 0;
    uint16_t typeId = 0;
    uint8_t data = 0;
    uint8_t side = 0;
    uint8_t index = 0;
};

TInspectRequest readInspectRequest(TWireCursor& Cursor)
{
    TInspectRequest Request;
    Request.target = Cursor.u8();
    switch (Request.target)
    {
    case TargetPosition:
        Request.x = Cursor.u16();
        Request.y = Cursor.u16();
        Request.z = Cursor.u8();
        break;
    case TargetNpcTrade:
    case TargetObjectInfo:
        Request.typeId = Cursor.u16();
        Request.data = Cursor.u8();
        break;
    case TargetSafeTrade:
        Request.side = Cursor.u8();
        Request.index = Cursor.u8();
        break;
    default:
        break;
    }
    noMoreBytes(Cursor, "the inspect request");
    return Request;
}

void appendAvailable(TWireBuilder& Wire, const std::pair<uint16_t, QString>& Entry, bool WithAddons)
{
    Wire.u16(Entry.first).str16(Entry.second);
    if (WithAddons)
    {
        Wire.u8(0);
    }
    // Owned, so no store offer follows.
    Wire.u8(0);
}

} // namespace

QString TLocalWorldInspection::objectName(uint16_t TypeId)
{
    switch (TypeId)
    {
    case ids::Axe:
    case ids::Sword:
    case ids::WarHammer:
    case ids::Backpack:
    case ids::SmallBag:
    case ids::Torch:
    case ids::Vial:
    case ids::HealthPotion:
    case ids::ManaPotion:
    case ids::GoldCoin:
    case ids::Letter:
        return assetgen::objectName(TypeId);
    default:
        return QString();
    }
}

TLocalWorldInspection::TDetails TLocalWorldInspection::objectDetails(uint16_t TypeId)
{
    const TLocalWorldObjectFigures Figures = localWorldObjectFigures(TypeId);
    switch (TypeId)
    {
    case ids::Axe:
        return {{QStringLiteral("Attack"), Figures.attack},
                {QStringLiteral("Weight"), Figures.weight},
                {QStringLiteral("Notes"), QStringLiteral("Cuts <wood> & rope")}};
    case ids::Sword:
    case ids::WarHammer:
        return {{QStringLiteral("Attack"), Figures.attack}, {QStringLiteral("Weight"), Figures.weight}};
    case ids::Backpack:
    case ids::SmallBag:
        return {{QStringLiteral("Capacity"), Figures.capacity}};
    default:
        return {};
    }
}

std::vector<uint16_t> TLocalWorldInspection::imbuementIcons(uint16_t TypeId)
{
    return TypeId == ids::Axe ? std::vector<uint16_t>{1} : std::vector<uint16_t>{};
}

std::vector<std::pair<uint16_t, QString>> TLocalWorldInspection::offeredOutfits()
{
    return {{static_cast<uint16_t>(ids::Outfit), QStringLiteral("Citizen")},
            {static_cast<uint16_t>(ids::SmallOutfit), QStringLiteral("Hunter")}};
}

std::vector<std::pair<uint16_t, uint16_t>> TLocalWorldInspection::offeredOutfitForms()
{
    return {{static_cast<uint16_t>(ids::Outfit), static_cast<uint16_t>(ids::SmallOutfit)}};
}

std::vector<std::pair<uint16_t, QString>> TLocalWorldInspection::offeredMounts()
{
    return {{static_cast<uint16_t>(ids::Mount), QStringLiteral("Pony")}};
}

std::vector<std::pair<uint16_t, QString>> TLocalWorldInspection::offeredFamiliars()
{
    return {{static_cast<uint16_t>(ids::Familiar), QStringLiteral("Wisp")}};
}

QString TLocalWorldInspection::describeClientMessage(const QByteArray& Message)
{
    if (Message.isEmpty())
    {
        return QString();
    }
    try
    {
        TWireCursor Cursor(Message);
        const uint8_t Opcode = Cursor.u8();
        if (Opcode == clientopcodes::GetOutfit)
        {
            return QStringLiteral("outfit dialog request %1").arg(Cursor.u8());
        }
        if (Opcode == clientopcodes::InspectPlayer)
        {
            const uint8_t Command = Cursor.u8();
            return Command >= 1 && Command <= LastCommandWithId
                       ? QStringLiteral("inspect player command %1 for %2").arg(Command).arg(Cursor.u32())
                       : QStringLiteral("inspect player command %1").arg(Command);
        }
        if (Opcode != clientopcodes::InspectObject)
        {
            return QString();
        }
        const TInspectRequest Request = readInspectRequest(Cursor);
        switch (Request.target)
        {
        case TargetPosition:
            return Request.x == NotOnMap && Request.y >= 1 && Request.y <= LastEquipmentSlot
                       ? QStringLiteral("inspect inventory %1").arg(Request.y)
                       : QStringLiteral("inspect position %1 %2 %3").arg(Request.x).arg(Request.y).arg(Request.z);
        case TargetNpcTrade:
            return QStringLiteral("inspect trader's good %1").arg(Request.typeId);
        case TargetObjectInfo:
            return QStringLiteral("inspect object type %1").arg(Request.typeId);
        case TargetSafeTrade:
            return QStringLiteral("inspect trade side %1 index %2").arg(Request.side).arg(Request.index);
        default:
            return QStringLiteral("inspect target %1").arg(Request.target);
        }
    }
    catch (const std::runtime_error& Error)
    {
        return QStringLiteral("unreadable (%1)").arg(QString::fromLatin1(Error.what()));
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldInspection::getClientOpcodes() const
{
    return {{clientopcodes::InspectObject}, {clientopcodes::InspectPlayer}, {clientopcodes::GetOutfit}};
}

bool TLocalWorldInspection::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const QString Line = describeClientMessage(Message);
    if (Line.isEmpty())
    {
        return false;
    }
    log(Server).write(Line);
    return true;
}

QByteArray TLocalWorldInspection::inspectionListMessage(uint16_t TypeId, uint8_t Count, uint8_t Window, uint8_t Tier)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::InspectionList).u8(KindObjects).u8(Window).u8(1);
    Wire.str16(objectName(TypeId));
    appendLocalWorldObject(Wire, TypeId, Count, Tier);
    const std::vector<uint16_t> Icons = imbuementIcons(TypeId);
    Wire.u8(static_cast<uint32_t>(Icons.size()));
    for (const uint16_t Icon : Icons)
    {
        Wire.u16(Icon);
    }
    const TDetails Details = objectDetails(TypeId);
    Wire.u8(static_cast<uint32_t>(Details.size()));
    for (const auto& [Label, Value] : Details)
    {
        Wire.str16(Label).str16(Value);
    }
    return Wire.data();
}

QByteArray TLocalWorldInspection::playerInspectionMessage(const TLocalWorldSession& Session)
{
    const TLocalWorldCharacter& Character = *Session.character;
    std::vector<std::pair<uint8_t, std::shared_ptr<TLocalWorldThing>>> Worn;
    for (const auto& [Slot, pThing] : Character.inventory)
    {
        if (pThing && Slot >= 1 && Slot <= LastEquipmentSlot)
        {
            Worn.emplace_back(Slot, pThing);
        }
    }
    TWireBuilder Wire;
    Wire.u8(serveropcodes::InspectionList).u8(KindPlayer).u8(WindowInspect).u8(static_cast<uint32_t>(Worn.size()));
    for (const auto& [Slot, pThing] : Worn)
    {
        Wire.u8(Slot).str16(objectName(pThing->typeId));
        appendLocalWorldObject(Wire, pThing->typeId, pThing->count, pThing->tier);
        Wire.u8(0);
        const TDetails Details = objectDetails(pThing->typeId);
        Wire.u8(static_cast<uint32_t>(Details.size()));
        for (const auto& [Label, Value] : Details)
        {
            Wire.str16(Label).str16(Value);
        }
    }
    // The player: name, the full outfit (look type, colours, addons) and a detail.
    Wire.str16(Character.creature.name).u16(Character.creature.outfit);
    if (Character.creature.outfit != 0)
    {
        for (const uint8_t Colour : Character.creature.colours)
        {
            Wire.u8(Colour);
        }
        Wire.u8(Character.creature.addons);
    }
    else
    {
        // No outfit: the object type the character shows instead, none.
        Wire.u16(0);
    }
    Wire.u8(1).str16(QStringLiteral("Level")).str16(QString::number(Character.level));
    return Wire.data();
}

QByteArray TLocalWorldInspection::outfitMessage(const TLocalWorldCreature& Wearer, uint8_t Mode, uint16_t TriedLook)
{
    const bool Trying = Mode == TryOutfit || Mode == HirelingTryOutfit;
    TWireBuilder Wire;
    Wire.u8(serveropcodes::Outfit);
    // The outfit worn (or the look tried on, in the wearer's colours and without addons) with its
    // colours and addons, then the mount with its colours.
    Wire.u16(Trying ? TriedLook : Wearer.outfit);
    for (const uint8_t Colour : Wearer.colours)
    {
        Wire.u8(Colour);
    }
    Wire.u8(Trying ? 0 : Wearer.addons);
    Wire.u16(0).u8(0).u8(0).u8(0).u8(0);
    Wire.u16(offeredFamiliars().front().first);
    for (const auto& [List, WithAddons] :
         {std::make_pair(offeredOutfits(), true), std::make_pair(offeredMounts(), false),
          std::make_pair(offeredFamiliars(), false)})
    {
        Wire.u16(static_cast<uint32_t>(List.size()));
        for (const auto& Entry : List)
        {
            appendAvailable(Wire, Entry, WithAddons);
        }
    }
    // Never mounted: the world's ground is no place to ride.
    if (Mode == HirelingTryOutfit)
    {
        // The outfits' male and female forms.
        const auto Forms = offeredOutfitForms();
        Wire.u8(HirelingTryOutfit).boolean(false).u16(static_cast<uint32_t>(Forms.size()));
        for (const auto& [Male, Female] : Forms)
        {
            Wire.u16(Male).u16(Female);
        }
        return Wire.data();
    }
    if (Mode == TryOutfit)
    {
        Wire.u8(TryOutfit).boolean(false);
        return Wire.data();
    }
    // The regular selection, with the wearer's wish for a random mount.
    Wire.u8(RegularSelection).boolean(false).boolean(Wearer.randomMount);
    return Wire.data();
}

bool TLocalWorldInspection::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                              const QByteArray& Message)
{
    if (!Session.character)
    {
        return false;
    }
    TWireCursor Cursor(Message);
    Cursor.u8();
    if (Opcode == clientopcodes::GetOutfit)
    {
        const uint8_t Request = Cursor.u8();
        uint16_t LookType = 0;
        if (Request == RequestPlayerTryOn || Request == RequestHirelingTryOn)
        {
            LookType = Cursor.u16();
        }
        else if (Request == 2)
        {
            Cursor.u32();
        }
        noMoreBytes(Cursor, "the outfit dialog request");
        // A try-on answers with the dialog that tries the look on whom it was asked for; any other
        // request with the character's own selection.
        const uint8_t Mode = Request == RequestPlayerTryOn     ? TryOutfit
                             : Request == RequestHirelingTryOn ? HirelingTryOutfit
                                                               : RegularSelection;
        Server.sendMessages(Session, {outfitMessage(Session.character->creature, Mode, LookType)});
        return true;
    }

    if (Opcode == clientopcodes::InspectPlayer)
    {
        const uint8_t Command = Cursor.u8();
        const uint32_t PlayerId = Command >= 1 && Command <= LastCommandWithId ? Cursor.u32() : 0;
        noMoreBytes(Cursor, "the inspection command");
        if (Command == CommandInspect && PlayerId == Session.character->creature.id)
        {
            Server.sendMessages(Session, {playerInspectionMessage(Session)});
        }
        return true;
    }

    const TInspectRequest Request = readInspectRequest(Cursor);
    uint16_t TypeId = 0;
    uint8_t Count = 1;
    uint8_t Tier = 0;
    uint8_t Window = WindowInspect;
    if (Request.target == TargetPosition && Request.x == NotOnMap)
    {
        const auto Found = Session.character->inventory.find(static_cast<uint8_t>(Request.y));
        if (Found != Session.character->inventory.end() && Found->second)
        {
            TypeId = Found->second->typeId;
            Count = Found->second->count;
            Tier = Found->second->tier;
        }
    }
    else if (Request.target == TargetPosition && Session.game)
    {
        // An object on the map: the topmost of those the world keeps on that field.
        const TLocalWorldPosition Field{Request.x, Request.y, Request.z};
        for (const TLocalWorldItem& Item : Session.game->getMap().items)
        {
            if (Item.position == Field)
            {
                TypeId = Item.typeId;
                Count = Item.count;
            }
        }
    }
    else if (Request.target == TargetNpcTrade)
    {
        const auto& Goods = TLocalWorldNpcTrade::getGoods();
        const auto Good = std::find_if(Goods.cbegin(), Goods.cend(),
                                       [&](const auto& Entry) { return Entry.typeId == Request.typeId; });
        TypeId = Good != Goods.cend() ? Good->typeId : 0;
    }
    else if (Request.target == TargetObjectInfo)
    {
        TypeId = Request.typeId;
        Window = WindowItemInformation;
    }
    if (!objectName(TypeId).isEmpty())
    {
        Server.sendMessages(Session, {inspectionListMessage(TypeId, Count, Window, Tier)});
    }
    return true;
}

} // namespace norva::test
