#include "support/gameserver/localworld/localworldcharacterinfo.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldinspection.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

namespace norva::test
{

namespace
{

// The categories and errors of the character information message.
constexpr uint8_t BaseInformationKind = 0;
constexpr uint8_t GeneralStatisticsKind = 1;
constexpr uint8_t CombatStatisticsKind = 2;
constexpr uint8_t DeathsKind = 3;
constexpr uint8_t KillsKind = 4;
constexpr uint8_t AchievementsKind = 5;
constexpr uint8_t ItemSummaryKind = 6;
constexpr uint8_t OutfitsKind = 7;
constexpr uint8_t StorePurchasesKind = 8;
constexpr uint8_t InspectionKind = 9;
constexpr uint8_t AccountInfosKind = 10;
constexpr uint8_t TitlesKind = 11;
constexpr uint8_t NoError = 0;
constexpr uint8_t NoData = 1;
constexpr uint8_t NoPermissionForCharacter = 2;

// The damage type of the attack and of the one damage reduction: fire.
constexpr uint8_t FireDamage = 1;
// The running concoction: an object type of the generated asset set, so that the client finds
// its name, with its seconds left.
constexpr uint16_t ConcoctionType = uint16_t(assetgen::ids::Vial);
constexpr uint16_t ConcoctionSeconds = 600;

// The friend-system action that chooses the character's title, and its title ids: 1 the won
// permanent "Wanderer", 2 the temporary "Trader" (chosen before it is won, as temporary titles may
// be), 3 the permanent "Dragonslayer" it has not won (which it may not choose).
constexpr uint8_t SetCharacterTitleAction = 14;
struct TWorldTitle
{
    uint8_t id;
    const char* name;
    const char* description;
    bool permanent;
    bool unlocked;
};
constexpr TWorldTitle WorldTitles[] = {{1, "Wanderer", "Walked the local world.", true, true},
                                       {2, "Trader", "Sold to Ilka.", false, false},
                                       {3, "Dragonslayer", "Slew a dragon.", true, false}};

// The title the character shows, kept from one of its sessions to the next; 0 for none.
struct TCharacterTitleState
{
    uint8_t current = 1;
};

uint8_t currentTitleOf(TLocalWorldServer& Server, const TLocalWorldCharacter& Character)
{
    return Server.characterStates(Character).get<TCharacterTitleState>().current;
}

// The world's title of the id, or null.
const TWorldTitle* findTitle(uint8_t Id)
{
    const auto It = std::find_if(std::begin(WorldTitles), std::end(WorldTitles),
                                 [Id](const TWorldTitle& Title) { return Title.id == Id; });
    return It == std::end(WorldTitles) ? nullptr : &*It;
}

QString titleName(uint8_t Id)
{
    const TWorldTitle* pTitle = findTitle(Id);
    return pTitle ? QString::fromLatin1(pTitle->name) : QString();
}

struct TCharacterInfoRequest
{
    uint32_t characterId = 0;
    uint8_t kind = 0;
    uint16_t page = 0;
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
        Request.page = Cursor.u16();
    }
    noMoreBytes(Cursor, "the character information request");
    return Request;
}

QByteArray characterInfoError(uint8_t Kind, uint8_t Error)
{
    return TWireBuilder().u8(serveropcodes::CyclopediaCharacterInfo).u8(Kind).u8(Error).data();
}

TWireBuilder characterInfoHead(uint8_t Kind)
{
    TWireBuilder Wire;
    Wire.u8(serveropcodes::CyclopediaCharacterInfo).u8(Kind).u8(NoError);
    return Wire;
}

QString localWorldVocationName(uint8_t Vocation)
{
    switch (Vocation % 10)
    {
    case 1:
        return QStringLiteral("Knight");
    case 2:
        return QStringLiteral("Paladin");
    case 3:
        return QStringLiteral("Sorcerer");
    case 4:
        return QStringLiteral("Druid");
    default:
        return QStringLiteral("None");
    }
}

// The full outfit: look type, then the colours and addons, or the object shown instead (none).
void appendCharacterInfoOutfit(TWireBuilder& Wire, const TLocalWorldCreature& Wearer)
{
    Wire.u16(Wearer.outfit);
    if (Wearer.outfit != 0)
    {
        for (const uint8_t Colour : Wearer.colours)
        {
            Wire.u8(Colour);
        }
        Wire.u8(Wearer.addons);
    }
    else
    {
        Wire.u16(0);
    }
}

QByteArray baseInformationMessage(const TLocalWorldCharacter& Character, uint8_t CurrentTitle)
{
    TWireBuilder Wire = characterInfoHead(BaseInformationKind);
    Wire.str16(Character.creature.name).str16(localWorldVocationName(Character.vocation)).u16(Character.level);
    appendCharacterInfoOutfit(Wire, Character.creature);
    // Not a tournament character; the player's own.
    Wire.boolean(false).boolean(true).str16(titleName(CurrentTitle));
    return Wire.data();
}

QByteArray generalStatisticsMessage(const TLocalWorldCharacter& Character)
{
    TWireBuilder Wire = characterInfoHead(GeneralStatisticsKind);
    // Experience, level, percent to the next level.
    Wire.u64(Character.experience).u16(Character.level).u8(Character.levelPercent);
    // Base gain 100 %, no tournament factor; low-level bonus, store boost, stamina factor, boost
    // seconds; the boost can be bought.
    Wire.u16(100).u32(0).u16(0).u16(0).u16(TLocalWorldCharacter::StaminaXpFactorPercent).u16(0).boolean(true);
    Wire.u16(Character.hitPoints).u16(Character.maxHitPoints).u16(Character.mana).u16(Character.maxMana);
    Wire.u8(100);
    // Stamina minutes, food seconds, offline training minutes.
    Wire.u16(TLocalWorldCharacter::StaminaMinutes)
        .u16(TLocalWorldCharacter::FoodSeconds)
        .u16(TLocalWorldCharacter::OfflineTrainingMinutes);
    // Speed and its base; capacity and its base; free capacity.
    Wire.u16(TLocalWorldCharacter::BaseSpeed)
        .u16(TLocalWorldCharacter::BaseSpeed)
        .u32(Character.capacity)
        .u32(Character.baseCapacity)
        .u32(Character.freeCapacity);
    // The eight skills of the wire's numbering, magic level first, as skill values (value,
    // base, loyalty base, progress in hundredths of a percent).
    static const uint8_t SkillTypes[] = {1, 11, 9, 8, 10, 7, 6, 13};
    Wire.u8(8);
    for (std::size_t Index = 0; Index < 8; ++Index)
    {
        const uint16_t Value = Character.skills[Index];
        Wire.u8(SkillTypes[Index]).u16(Value).u16(Value).u16(Value).u16(TLocalWorldCharacter::SkillProgress);
    }
    // No magic level boosts.
    Wire.u8(0);
    return Wire.data();
}

QByteArray deathsMessage(uint16_t Page)
{
    // Two pages of one death each.
    const uint16_t Shown = Page == 2 ? 2 : 1;
    TWireBuilder Wire = characterInfoHead(DeathsKind);
    Wire.u16(Shown).u16(2).u16(1);
    Wire.u32(Shown == 1 ? 1700000000u : 1690000000u)
        .str16(Shown == 1 ? QStringLiteral("Died at Level 8 by a slime.")
                          : QStringLiteral("Died at Level 7 by a <b>bandit</b>."));
    return Wire.data();
}

QByteArray killsMessage()
{
    TWireBuilder Wire = characterInfoHead(KillsKind);
    Wire.u16(1).u16(1).u16(1);
    Wire.u32(1700000500u).str16(QStringLiteral("Killed Trading Partner.")).u8(1);
    return Wire.data();
}

QByteArray achievementsMessage()
{
    TWireBuilder Wire = characterInfoHead(AchievementsKind);
    // The character has walked (the regular "First Steps" of the static data, whose texts the
    // client knows) and killed its trading partner (a secret one, which brings its own texts, at
    // the time of that kill). The backpack's "Hoarder" stays locked. Points: the grades' sum; one
    // secret achievement of two exists.
    Wire.u16(2).u16(2).u16(2);
    Wire.u16(5).u32(1690000000u).boolean(false);
    Wire.u16(40)
        .u32(1700000500u)
        .boolean(true)
        .str16(QStringLiteral("Broken Bargain"))
        .str16(QStringLiteral("Killed a trading partner."))
        .u8(1);
    return Wire.data();
}

// Adds Thing and everything inside it to the counts by type.
// The carried counts by type and tier (the tier is 0 for every type but the upgradeable weapons).
using TCarriedKinds = std::map<std::pair<uint16_t, uint8_t>, uint32_t>;

void addCarriedByType(const TLocalWorldThing& Thing, TCarriedKinds& Counts)
{
    Counts[{Thing.typeId, Thing.tier}] += Thing.count;
    for (const auto& pInside : Thing.contents)
    {
        if (pInside)
        {
            addCarriedByType(*pInside, Counts);
        }
    }
}

QByteArray itemSummaryMessage(const TLocalWorldCharacter& Character)
{
    // The inventory column: what the character wears and carries in its containers, by type and
    // tier; then what the store delivered into the store inbox, the stash, the depot and the
    // inbox, each with what the world holds for the character (of tier 0).
    TCarriedKinds Carried;
    std::map<uint16_t, uint32_t> StoreInbox;
    for (const auto& [Slot, pThing] : Character.inventory)
    {
        if (pThing && Slot != TLocalWorldCharacter::StoreInboxSlot)
        {
            addCarriedByType(*pThing, Carried);
        }
        else if (pThing)
        {
            // The store inbox column lists what the store delivered, not the inbox itself.
            TCarriedKinds Delivered;
            for (const auto& pInside : pThing->contents)
            {
                addCarriedByType(*pInside, Delivered);
            }
            for (const auto& [Kind, Count] : Delivered)
            {
                StoreInbox[Kind.first] += Count;
            }
        }
    }
    TWireBuilder Wire = characterInfoHead(ItemSummaryKind);
    const auto appendKind = [&Wire](uint16_t TypeId, uint8_t Tier, uint32_t Count)
    {
        Wire.u16(TypeId);
        if (isLocalWorldUpgradeable(TypeId))
        {
            Wire.u8(Tier);
        }
        Wire.u32(Count);
    };
    Wire.u16(static_cast<uint32_t>(Carried.size()));
    for (const auto& [Kind, Count] : Carried)
    {
        appendKind(Kind.first, Kind.second, Count);
    }
    using TList = const std::map<uint16_t, uint32_t>*;
    for (const TList pList :
         {TList(&StoreInbox), TList(&Character.stash), TList(&Character.depot), TList(&Character.inbox)})
    {
        Wire.u16(static_cast<uint32_t>(pList->size()));
        for (const auto& [TypeId, Count] : *pList)
        {
            appendKind(TypeId, 0, Count);
        }
    }
    return Wire.data();
}

QByteArray outfitsMessage(const TLocalWorldCharacter& Character)
{
    TWireBuilder Wire = characterInfoHead(OutfitsKind);
    const auto Outfits = TLocalWorldInspection::offeredOutfits();
    Wire.u16(static_cast<uint32_t>(Outfits.size()));
    for (const auto& [LookType, Name] : Outfits)
    {
        // Look type, name, addons, source (standard), store offer.
        Wire.u16(LookType).str16(Name).u8(0).u8(0).u32(0);
    }
    if (!Outfits.empty())
    {
        for (const uint8_t Colour : Character.creature.colours)
        {
            Wire.u8(Colour);
        }
    }
    const auto Mounts = TLocalWorldInspection::offeredMounts();
    Wire.u16(static_cast<uint32_t>(Mounts.size()));
    for (const auto& [LookType, Name] : Mounts)
    {
        // Look type, name, source (quest), store offer.
        Wire.u16(LookType).str16(Name).u8(1).u32(0);
    }
    if (!Mounts.empty())
    {
        Wire.u8(0).u8(0).u8(0).u8(0);
    }
    Wire.u16(0);
    return Wire.data();
}

QByteArray storePurchasesMessage()
{
    TWireBuilder Wire = characterInfoHead(StorePurchasesKind);
    // Store and daily-reward experience boost seconds.
    Wire.u32(3599).u32(90000);
    Wire.u8(1).str16(QStringLiteral("Spiritual Shielding")).u8(2);
    // Prey slots, wildcards, collection tokens, charm expansion, hirelings.
    Wire.u8(1).u8(5).u8(0).boolean(false).u8(1);
    // One hireling job (the cook), no hireling outfits, no house objects.
    Wire.u8(1).u8(1);
    Wire.u8(0);
    Wire.u16(0);
    return Wire.data();
}

QByteArray accountInfosMessage(const TLocalWorldCharacter& Character)
{
    TWireBuilder Wire = characterInfoHead(AccountInfosKind);
    Wire.boolean(true).boolean(true).boolean(false).str16(Character.loyaltyTitle);
    Wire.u8(1).u32(3).str16(QStringLiteral("Loyal Guest"));
    return Wire.data();
}

QByteArray titlesMessage(uint8_t CurrentTitle)
{
    TWireBuilder Wire = characterInfoHead(TitlesKind);
    Wire.u8(CurrentTitle).u8(uint8_t(std::size(WorldTitles)));
    for (const TWorldTitle& Title : WorldTitles)
    {
        Wire.u8(Title.id)
            .str16(QString::fromLatin1(Title.name))
            .str16(QString::fromLatin1(Title.description))
            .boolean(Title.permanent)
            .boolean(Title.unlocked);
    }
    return Wire.data();
}

// The title the character may take: none (0), a won one, or a temporary one.
bool titleCanBeChosen(uint8_t Id)
{
    if (Id == 0)
        return true;
    const TWorldTitle* pTitle = findTitle(Id);
    return pTitle && (!pTitle->permanent || pTitle->unlocked);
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
    Wire.u8(static_cast<uint32_t>(Character.blessingCount()))
        .u8(TLocalWorldCharacter::MaximumBlessings)
        .u16(Combat.attack)
        .u8(FireDamage);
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
        QString Line = QStringLiteral("character info request %1 kind %2").arg(Request.characterId).arg(Request.kind);
        if (Request.kind == DeathsKind || Request.kind == KillsKind)
        {
            Line += QStringLiteral(" page %1").arg(Request.page);
        }
        return Line;
    }
    catch (const std::runtime_error& Error)
    {
        return QStringLiteral("unreadable character info request (%1)").arg(QString::fromLatin1(Error.what()));
    }
}

std::vector<TLocalWorldOpcodeClaim> TLocalWorldCharacterInfo::getClientOpcodes() const
{
    // The friend system's action that chooses a title comes here first; the friend system takes
    // every other action.
    return {{clientopcodes::OpenCyclopediaCharacterInfo}, {clientopcodes::FriendSystemAction, 1}};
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

bool TLocalWorldCharacterInfo::chooseTitle(TLocalWorldServer& Server, TLocalWorldSession& Session,
                                           const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    if (Cursor.u8() != SetCharacterTitleAction)
    {
        return false;
    }
    const uint8_t Wanted = Cursor.u8();
    TCharacterTitleState& Title = Server.characterStates(*Session.character).get<TCharacterTitleState>();
    if (titleCanBeChosen(Wanted))
    {
        Title.current = Wanted;
        log(Server).write(QStringLiteral("title %1 chosen").arg(Wanted));
    }
    else
    {
        log(Server).write(QStringLiteral("title %1 refused: not won").arg(Wanted));
    }
    // The titles page shows the choice, or the title kept, at once.
    Server.sendMessages(Session, {titlesMessage(Title.current)});
    return true;
}

bool TLocalWorldCharacterInfo::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                                 const QByteArray& Message)
{
    if (Session.character && Opcode == clientopcodes::FriendSystemAction)
    {
        return chooseTitle(Server, Session, Message);
    }
    if (!Session.character || Opcode != clientopcodes::OpenCyclopediaCharacterInfo)
    {
        return false;
    }
    TWireCursor Cursor(Message);
    Cursor.u8();
    const TCharacterInfoRequest Request = readCharacterInfoRequest(Cursor);
    const TLocalWorldCharacter& Character = *Session.character;
    QByteArray Answer;
    // Id 0 asks for the player's own character.
    if (Request.characterId != 0 && Request.characterId != Character.creature.id)
    {
        Answer = characterInfoError(Request.kind, NoPermissionForCharacter);
    }
    else
    {
        switch (Request.kind)
        {
        case BaseInformationKind:
            Answer = baseInformationMessage(Character, currentTitleOf(Server, Character));
            break;
        case GeneralStatisticsKind:
            Answer = generalStatisticsMessage(Character);
            break;
        case CombatStatisticsKind:
            Answer = combatStatisticsMessage(Character);
            break;
        case DeathsKind:
            Answer = deathsMessage(Request.page);
            break;
        case KillsKind:
            Answer = killsMessage();
            break;
        case AchievementsKind:
            Answer = achievementsMessage();
            break;
        case ItemSummaryKind:
            Answer = itemSummaryMessage(Character);
            break;
        case OutfitsKind:
            Answer = outfitsMessage(Character);
            break;
        case StorePurchasesKind:
            Answer = storePurchasesMessage();
            break;
        case InspectionKind:
            // The same entries as the inspection of the player, after that message's opcode, kind
            // and window bytes.
            Answer = characterInfoHead(InspectionKind)
                         .raw(TLocalWorldInspection::playerInspectionMessage(Session).mid(3))
                         .data();
            break;
        case AccountInfosKind:
            Answer = accountInfosMessage(Character);
            break;
        case TitlesKind:
            Answer = titlesMessage(currentTitleOf(Server, Character));
            break;
        default:
            Answer = characterInfoError(Request.kind, NoData);
            break;
        }
    }
    Server.sendMessages(Session, {Answer});
    return true;
}

} // namespace norva::test
