#include "support/gameserver/localworld/localworldforge.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
#include "support/gameserver/localworld/localworldcontainers.h"
#include "support/gameserver/localworld/localworldobjects.h"
#include "support/gameserver/localworld/localworldopcodes.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/localworld/localworldwire.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace norva::test
{

namespace
{

namespace forgeids = assetgen::ids;

// The forge's wire opcodes.
constexpr uint8_t ForgeClientAction = 191;
constexpr uint8_t ForgeClientOpenHistory = 192;
constexpr uint8_t ForgeServerBaseData = 134;
constexpr uint8_t ForgeServerDialogRefresh = 135;
constexpr uint8_t ForgeServerHistory = 136;
constexpr uint8_t ForgeServerResult = 138;
constexpr uint8_t ForgeServerMessageDialog = 237;
constexpr uint8_t ForgeServerResourceBalance = 238;
// The forge's error dialog and its three currencies.
constexpr uint8_t ForgeErrorDialog = 50;
constexpr uint8_t ForgeDust = 70;
constexpr uint8_t ForgeSlivers = 71;
constexpr uint8_t ForgeCores = 72;
// The classification of the world's upgradeable objects, the war axe and the war hammer.
constexpr uint8_t ForgeAxeClassification = 2;
// The history's action kinds.
constexpr uint8_t ForgeHistoryFusion = 0;
constexpr uint8_t ForgeHistoryTransfer = 1;
constexpr uint8_t ForgeHistoryConversion = 2;
// The bonus a fusion names: none, or the tier-loss protection that kept the second axe.
constexpr uint8_t ForgeBonusNone = 0;
constexpr uint8_t ForgeBonusTierLossPrevented = 8;

// When the character last used the forge before the world started: 14 November 2023.
constexpr uint32_t EarlierForgeVisit = 1700000000;

struct TForgeHistoryEntry
{
    uint32_t timestamp = 0;
    uint8_t action = 0;
    QString details;
    bool highlighted = false;
};

// An upgradeable object kind the forge counts: its type and its tier.
using TForgeKind = std::pair<uint16_t, uint8_t>;
// The upgradeable objects the character wears and carries, by kind.
using TForgeCarried = std::map<TForgeKind, uint16_t>;

// What the forge knows of one session's player: the currencies and the history. The objects it
// offers and changes are the character's own (TLocalWorldCharacter::inventory).
struct TForgeState
{
    bool known = false;
    uint8_t dust = TLocalWorldForge::StartDust;
    uint8_t dustLimit = TLocalWorldForge::StartDustLimit;
    uint16_t slivers = TLocalWorldForge::StartSlivers;
    uint16_t cores = TLocalWorldForge::StartCores;
    int fusionTries = 0;
    // Newest first.
    std::vector<TForgeHistoryEntry> history;
};

void countCarried(const TLocalWorldThing& Thing, TForgeCarried& Carried)
{
    if (isLocalWorldUpgradeable(Thing.typeId))
    {
        ++Carried[{Thing.typeId, Thing.tier}];
    }
    for (const auto& pContent : Thing.contents)
    {
        if (pContent)
        {
            countCarried(*pContent, Carried);
        }
    }
}

// What the character wears and carries, the store inbox left out as in every carried count.
TForgeCarried carriedKinds(const TLocalWorldCharacter& Character)
{
    TForgeCarried Carried;
    for (const auto& [Slot, pThing] : Character.inventory)
    {
        if (pThing && Slot != TLocalWorldCharacter::StoreInboxSlot)
        {
            countCarried(*pThing, Carried);
        }
    }
    return Carried;
}

QString forgeObjectName(uint16_t TypeId)
{
    return assetgen::objectName(TypeId);
}

TForgeState& forgeState(TLocalWorldSession& Session)
{
    TForgeState& State = Session.state<TForgeState>();
    if (!State.known && Session.character)
    {
        State.known = true;
        // The character made its cores at the forge before.
        State.history.push_back(
            {EarlierForgeVisit, ForgeHistoryConversion,
             QStringLiteral("%1 slivers converted into an exalted core").arg(TLocalWorldForge::SliversPerCore), false});
    }
    return State;
}

// A sent message and its line in the world's output.
struct TForgeMessage
{
    QByteArray wire;
    QString line;
};

void sendForgeMessages(TLocalWorldServer& Server, TLocalWorldSession& Session, const TLocalWorldLog& Log,
                       const std::vector<TForgeMessage>& Messages)
{
    std::vector<QByteArray> Wire;
    for (const TForgeMessage& Message : Messages)
    {
        Log.write(QStringLiteral("sent ") + Message.line);
        Wire.push_back(Message.wire);
    }
    Server.sendMessages(Session, Wire);
}

TForgeMessage baseDataMessage(uint8_t DustLimit)
{
    TWireBuilder Wire;
    Wire.u8(ForgeServerBaseData).u8(1).u8(ForgeAxeClassification).u8(std::size(TLocalWorldForge::FusionGoldCosts));
    for (size_t Tier = 0; Tier < std::size(TLocalWorldForge::FusionGoldCosts); ++Tier)
    {
        Wire.u8(static_cast<uint32_t>(Tier)).u64(TLocalWorldForge::FusionGoldCosts[Tier]);
    }
    Wire.u8(TLocalWorldForge::DustPerSliver)
        .u8(TLocalWorldForge::SliversPerConversion)
        .u8(TLocalWorldForge::SliversPerCore)
        .u8(TLocalWorldForge::DustLimitIncreaseBase)
        .u8(DustLimit)
        .u8(TLocalWorldForge::MaximumDustLimit)
        .u8(TLocalWorldForge::FusionDustCost)
        .u8(TLocalWorldForge::TransferDustCost)
        .u8(TLocalWorldForge::FusionSuccessChance)
        .u8(TLocalWorldForge::FusionSuccessChanceBonus)
        .u8(TLocalWorldForge::ImprovedTierLossChance);
    return {Wire.data(), QStringLiteral("base data: classification %1 with %2 tiers, dust limit %3 of %4")
                             .arg(ForgeAxeClassification)
                             .arg(std::size(TLocalWorldForge::FusionGoldCosts))
                             .arg(DustLimit)
                             .arg(TLocalWorldForge::MaximumDustLimit)};
}

// The balance of one of the forge's currencies; none for another kind.
std::optional<TForgeMessage> balanceMessage(const TForgeState& State, uint8_t Kind)
{
    const auto Balance = [Kind](uint64_t Amount, const char* Name)
    {
        return TForgeMessage{TWireBuilder().u8(ForgeServerResourceBalance).u8(Kind).u64(Amount).data(),
                             QStringLiteral("resource balance: %1 %2").arg(QLatin1String(Name)).arg(Amount)};
    };
    switch (Kind)
    {
    case ForgeDust:
        return Balance(State.dust, "dust");
    case ForgeSlivers:
        return Balance(State.slivers, "slivers");
    case ForgeCores:
        return Balance(State.cores, "cores");
    default:
        return std::nullopt;
    }
}

std::vector<TForgeMessage> balanceMessages(const TForgeState& State)
{
    return {*balanceMessage(State, ForgeDust), *balanceMessage(State, ForgeSlivers),
            *balanceMessage(State, ForgeCores)};
}

// The carried kinds of one type, by tier.
std::vector<std::pair<uint8_t, uint16_t>> tiersOf(const TForgeCarried& Carried, uint16_t TypeId)
{
    std::vector<std::pair<uint8_t, uint16_t>> Tiers;
    for (const auto& [Kind, Count] : Carried)
    {
        if (Kind.first == TypeId)
        {
            Tiers.emplace_back(Kind.second, Count);
        }
    }
    return Tiers;
}

std::vector<uint16_t> carriedTypes(const TForgeCarried& Carried)
{
    std::vector<uint16_t> Types;
    for (const auto& [Kind, Count] : Carried)
    {
        if (Types.empty() || Types.back() != Kind.first)
        {
            Types.push_back(Kind.first);
        }
    }
    return Types;
}

TForgeMessage refreshMessage(const TForgeState& State, const TLocalWorldCharacter& Character)
{
    const TForgeCarried Carried = carriedKinds(Character);
    TWireBuilder Wire;
    Wire.u8(ForgeServerDialogRefresh);
    const std::vector<uint16_t> Types = carriedTypes(Carried);
    // A fusion group per carried type: two objects of one type and tier fuse.
    QStringList Fusion;
    Wire.u16(static_cast<uint32_t>(Types.size()));
    for (const uint16_t TypeId : Types)
    {
        const auto Tiers = tiersOf(Carried, TypeId);
        Wire.u8(static_cast<uint32_t>(Tiers.size()));
        for (const auto& [Tier, Count] : Tiers)
        {
            Wire.u16(TypeId).u8(Tier).u16(Count);
            Fusion << QStringLiteral("%1 tier %2 x%3").arg(TypeId).arg(Tier).arg(Count);
        }
    }
    // A transfer group per type with a tier: its tiered objects onto the plain objects of the
    // other types of the classification, never onto its own type.
    QStringList Transfers;
    std::vector<std::pair<std::vector<std::pair<uint8_t, uint16_t>>, uint16_t>> Groups;
    for (const uint16_t TypeId : Types)
    {
        std::vector<std::pair<uint8_t, uint16_t>> Sources;
        for (const auto& [Tier, Count] : tiersOf(Carried, TypeId))
        {
            if (Tier > 0)
            {
                Sources.emplace_back(Tier, Count);
            }
        }
        if (!Sources.empty())
        {
            Groups.emplace_back(Sources, TypeId);
        }
    }
    Wire.u8(static_cast<uint32_t>(Groups.size()));
    for (const auto& [Sources, SourceType] : Groups)
    {
        QStringList SourceTexts;
        Wire.u16(static_cast<uint32_t>(Sources.size()));
        for (const auto& [Tier, Count] : Sources)
        {
            Wire.u16(SourceType).u8(Tier).u16(Count);
            SourceTexts << QStringLiteral("%1 tier %2 x%3").arg(SourceType).arg(Tier).arg(Count);
        }
        QStringList TargetTexts;
        std::vector<std::pair<uint16_t, uint16_t>> Targets;
        for (const uint16_t TypeId : Types)
        {
            const auto Plain = Carried.find({TypeId, 0});
            if (TypeId != SourceType && Plain != Carried.end())
            {
                Targets.emplace_back(TypeId, Plain->second);
                TargetTexts << QStringLiteral("%1 x%2").arg(TypeId).arg(Plain->second);
            }
        }
        Wire.u16(static_cast<uint32_t>(Targets.size()));
        for (const auto& [TypeId, Count] : Targets)
        {
            Wire.u16(TypeId).u16(Count);
        }
        Transfers << QStringLiteral("[%1] onto [%2]")
                         .arg(SourceTexts.join(QStringLiteral(", ")), TargetTexts.join(QStringLiteral(", ")));
    }
    Wire.u8(State.dustLimit);
    return {Wire.data(), QStringLiteral("dialog refresh: fusion [%1], transfer %2, dust limit %3")
                             .arg(Fusion.join(QStringLiteral(", ")),
                                  Transfers.isEmpty() ? QStringLiteral("none") : Transfers.join(QStringLiteral("; ")))
                             .arg(State.dustLimit)};
}

TForgeMessage historyMessage(const TForgeState& State, uint16_t Page, uint8_t PerPage)
{
    const size_t Size = std::max<size_t>(PerPage, 1);
    const auto PageCount = static_cast<uint16_t>(std::max<size_t>(1, (State.history.size() + Size - 1) / Size));
    const uint16_t Shown = std::min<uint16_t>(Page, static_cast<uint16_t>(PageCount - 1));
    const size_t First = std::min(State.history.size(), Shown * Size);
    const size_t Last = std::min(State.history.size(), First + Size);
    TWireBuilder Wire;
    Wire.u8(ForgeServerHistory).u16(Shown).u16(PageCount).u8(static_cast<uint32_t>(Last - First));
    for (size_t Index = First; Index < Last; ++Index)
    {
        const TForgeHistoryEntry& Entry = State.history[Index];
        Wire.u32(Entry.timestamp).u8(Entry.action).str16(Entry.details).boolean(Entry.highlighted);
    }
    return {Wire.data(),
            QStringLiteral("history: page %1 of %2, %3 entries").arg(Shown).arg(PageCount).arg(Last - First)};
}

TForgeMessage errorMessage(const QString& Text)
{
    return {TWireBuilder().u8(ForgeServerMessageDialog).u8(ForgeErrorDialog).str16(Text).data(),
            QStringLiteral("error dialog: \"%1\"").arg(Text)};
}

// A fusion's or transfer's result: the object put in and the one that came out, each with its
// tier, and the bonus (with the kept second object of a protected fusion).
TForgeMessage resultMessage(uint8_t Action, bool Success, TForgeKind Input, TForgeKind Result, uint8_t Bonus)
{
    TWireBuilder Wire;
    Wire.u8(ForgeServerResult).u8(Action).boolean(Success);
    Wire.u16(Input.first).u8(Input.second).u16(Result.first).u8(Result.second).u8(Bonus);
    if (Bonus == ForgeBonusTierLossPrevented)
    {
        Wire.u16(Input.first).u8(Input.second);
    }
    return {Wire.data(), QStringLiteral("result: action %1, %2, tier %3 to %4, bonus %5")
                             .arg(Action)
                             .arg(Success ? QStringLiteral("success") : QStringLiteral("failure"))
                             .arg(Input.second)
                             .arg(Result.second)
                             .arg(Bonus)};
}

void addHistory(TForgeState& State, uint8_t Action, const QString& Details, bool Highlighted)
{
    const auto Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    State.history.insert(State.history.begin(), TForgeHistoryEntry{Now, Action, Details, Highlighted});
}

uint16_t carriedCount(const TLocalWorldCharacter& Character, TForgeKind Kind)
{
    const TForgeCarried Carried = carriedKinds(Character);
    const auto Found = Carried.find(Kind);
    return Found == Carried.end() ? 0 : Found->second;
}

// Takes Count objects of the kind from the character, the spare ones in its containers first; the
// inventory and container messages that show it, each written as the change.
std::vector<TForgeMessage> takeObjects(TLocalWorldSession& Session, TForgeKind Kind, uint16_t Count)
{
    uint32_t Taken = 0;
    const QString Line = QStringLiteral("carried objects: %1 %2 of tier %3 used up")
                             .arg(Count)
                             .arg(Count == 1 ? forgeObjectName(Kind.first) : localWorldPlural(forgeObjectName(Kind.first)))
                             .arg(Kind.second);
    std::vector<TForgeMessage> Messages;
    for (QByteArray& Wire : TLocalWorldContainers::takeCarried(Session, Kind.first, Count, Taken, true, Kind.second))
    {
        Messages.push_back({std::move(Wire), Line});
    }
    return Messages;
}

// Gives one object of the kind, a worn one first, the tier NewTier; its messages as takeObjects's.
std::vector<TForgeMessage> changeTier(TLocalWorldSession& Session, TForgeKind Kind, uint8_t NewTier)
{
    const QString Line = QStringLiteral("carried objects: %1 of tier %2 now of tier %3")
                             .arg(forgeObjectName(Kind.first))
                             .arg(Kind.second)
                             .arg(NewTier);
    std::vector<TForgeMessage> Messages;
    for (QByteArray& Wire : TLocalWorldContainers::changeCarriedTier(Session, Kind.first, Kind.second, NewTier))
    {
        Messages.push_back({std::move(Wire), Line});
    }
    return Messages;
}

// A forge request as the client sends it.
struct TForgeRequest
{
    uint8_t action = 0;
    uint16_t typeId = 0;
    uint8_t tier = 0;
    uint16_t secondTypeId = 0;
    bool successChance = false;
    bool tierLossProtection = false;
};

TForgeRequest readForgeRequest(const QByteArray& Message)
{
    TWireCursor Cursor(Message);
    Cursor.u8();
    TForgeRequest Request;
    Request.action = Cursor.u8();
    if (Request.action == TLocalWorldForge::ActionFuse || Request.action == TLocalWorldForge::ActionTransfer)
    {
        Request.typeId = Cursor.u16();
        Request.tier = Cursor.u8();
        Request.secondTypeId = Cursor.u16();
        if (Request.action == TLocalWorldForge::ActionFuse)
        {
            Request.successChance = Cursor.u8() != 0;
            Request.tierLossProtection = Cursor.u8() != 0;
        }
    }
    noMoreBytes(Cursor, "a forge request");
    return Request;
}

QString describeForgeRequest(const TForgeRequest& Request)
{
    switch (Request.action)
    {
    case TLocalWorldForge::ActionFuse:
        return QStringLiteral("fusion of %1 tier %2 with %3, success chance %4, tier loss protection %5")
            .arg(Request.typeId)
            .arg(Request.tier)
            .arg(Request.secondTypeId)
            .arg(Request.successChance)
            .arg(Request.tierLossProtection);
    case TLocalWorldForge::ActionTransfer:
        return QStringLiteral("transfer of %1 tier %2 onto %3")
            .arg(Request.typeId)
            .arg(Request.tier)
            .arg(Request.secondTypeId);
    case TLocalWorldForge::ActionCreateSlivers:
        return QStringLiteral("convert dust to slivers");
    case TLocalWorldForge::ActionCreateCore:
        return QStringLiteral("convert slivers to a core");
    case TLocalWorldForge::ActionIncreaseDustLimit:
        return QStringLiteral("increase dust limit");
    default:
        return QStringLiteral("action %1").arg(Request.action);
    }
}

// Takes Gold from the character for What; the refusal when it has less, and nothing taken.
std::optional<TForgeMessage> payForForge(TLocalWorldCharacter& Character, uint64_t Gold, const QString& What)
{
    if (Character.payGold(Gold))
    {
        return std::nullopt;
    }
    const QLocale English(QLocale::English);
    return errorMessage(QStringLiteral("You do not have enough gold: %1 costs %2 gold, you have %3 gold.")
                            .arg(What, English.toString(qulonglong(Gold)),
                                 English.toString(qulonglong(Character.inventoryGold + Character.bankGold))));
}

// Appends the messages to Messages.
void append(std::vector<TForgeMessage>& Messages, std::vector<TForgeMessage> More)
{
    for (TForgeMessage& Message : More)
    {
        Messages.push_back(std::move(Message));
    }
}

// A fusion costs the dust, the two objects and the gold that the base data names for their tier;
// the gold is taken from the carried coins first, then from the bank. Of the two objects, the one
// the character wields (when it wields one) takes the new tier and a spare one is used up.
std::vector<TForgeMessage> fuse(TForgeState& State, TLocalWorldSession& Session, const TForgeRequest& Request)
{
    TLocalWorldCharacter& Character = *Session.character;
    if (!isLocalWorldUpgradeable(Request.typeId) || Request.secondTypeId != Request.typeId)
    {
        return {errorMessage(QStringLiteral("Only two objects of one upgradeable kind can be fused."))};
    }
    if (State.dust < TLocalWorldForge::FusionDustCost)
    {
        return {errorMessage(QStringLiteral("You do not have enough dust."))};
    }
    const TForgeKind Fused{Request.typeId, Request.tier};
    const QString Name = forgeObjectName(Request.typeId);
    if (Request.tier >= std::size(TLocalWorldForge::FusionGoldCosts) || carriedCount(Character, Fused) < 2)
    {
        return {errorMessage(QStringLiteral("You need two %1 of that tier.").arg(localWorldPlural(Name)))};
    }
    if (const auto Refused =
            payForForge(Character, TLocalWorldForge::FusionGoldCosts[Request.tier], QStringLiteral("the fusion")))
    {
        return {*Refused};
    }
    State.dust = static_cast<uint8_t>(State.dust - TLocalWorldForge::FusionDustCost);
    const bool Success = Request.successChance || State.fusionTries++ % 2 == 0;
    const TForgeKind Upgraded{Request.typeId, static_cast<uint8_t>(Request.tier + 1)};
    if (Success)
    {
        std::vector<TForgeMessage> Messages = changeTier(Session, Fused, Upgraded.second);
        append(Messages, takeObjects(Session, Fused, 1));
        addHistory(State, ForgeHistoryFusion, QStringLiteral("%1 upgraded to tier %2").arg(Name).arg(Upgraded.second),
                   true);
        Messages.push_back(resultMessage(TLocalWorldForge::ActionFuse, true, Fused, Upgraded, ForgeBonusNone));
        return Messages;
    }
    // A failed fusion costs the second object unless the player paid to protect it.
    std::vector<TForgeMessage> Messages;
    if (!Request.tierLossProtection)
    {
        Messages = takeObjects(Session, Fused, 1);
    }
    addHistory(State, ForgeHistoryFusion,
               QStringLiteral("fusion of a %1 of tier %2 failed").arg(Name).arg(Fused.second), false);
    Messages.push_back(resultMessage(TLocalWorldForge::ActionFuse, false, Fused, Fused,
                                     Request.tierLossProtection ? ForgeBonusTierLossPrevented : ForgeBonusNone));
    return Messages;
}

// A transfer moves the tier of an object, one lower, onto a plain object of another kind of the
// classification; it costs the dust, an exalted core and the gold of a fusion of the tier below
// the source's. The source object is used up (a spare one first) and the target (the one the
// character wields first) takes the tier.
std::vector<TForgeMessage> transfer(TForgeState& State, TLocalWorldSession& Session, const TForgeRequest& Request)
{
    TLocalWorldCharacter& Character = *Session.character;
    if (!isLocalWorldUpgradeable(Request.typeId) || !isLocalWorldUpgradeable(Request.secondTypeId) ||
        Request.tier == 0 || Request.tier > std::size(TLocalWorldForge::FusionGoldCosts))
    {
        return {errorMessage(QStringLiteral("Only the tier of an upgradeable object can be transferred."))};
    }
    if (Request.secondTypeId == Request.typeId)
    {
        return {errorMessage(QStringLiteral("A tier can only be transferred onto an object of another kind."))};
    }
    if (State.dust < TLocalWorldForge::TransferDustCost)
    {
        return {errorMessage(QStringLiteral("You do not have enough dust."))};
    }
    if (State.cores < TLocalWorldForge::TransferCoreCost)
    {
        return {errorMessage(QStringLiteral("You do not have enough exalted cores."))};
    }
    const TForgeKind Source{Request.typeId, Request.tier};
    const TForgeKind Target{Request.secondTypeId, 0};
    if (carriedCount(Character, Source) == 0 || carriedCount(Character, Target) == 0)
    {
        return {errorMessage(QStringLiteral("You need a %1 of that tier and a %2 without a tier.")
                                 .arg(forgeObjectName(Source.first), forgeObjectName(Target.first)))};
    }
    if (const auto Refused =
            payForForge(Character, TLocalWorldForge::FusionGoldCosts[Request.tier - 1], QStringLiteral("the transfer")))
    {
        return {*Refused};
    }
    State.dust = static_cast<uint8_t>(State.dust - TLocalWorldForge::TransferDustCost);
    State.cores = static_cast<uint16_t>(State.cores - TLocalWorldForge::TransferCoreCost);
    const TForgeKind Result{Target.first, static_cast<uint8_t>(Request.tier - 1)};
    std::vector<TForgeMessage> Messages = takeObjects(Session, Source, 1);
    append(Messages, changeTier(Session, Target, Result.second));
    addHistory(State, ForgeHistoryTransfer,
               QStringLiteral("tier %1 of a %2 transferred onto a %3 as tier %4")
                   .arg(Request.tier)
                   .arg(forgeObjectName(Source.first), forgeObjectName(Target.first))
                   .arg(Result.second),
               false);
    Messages.push_back(resultMessage(TLocalWorldForge::ActionTransfer, true, Source, Result, ForgeBonusNone));
    return Messages;
}

std::vector<TForgeMessage> convert(TForgeState& State, uint8_t Action)
{
    switch (Action)
    {
    case TLocalWorldForge::ActionCreateSlivers:
    {
        const unsigned Cost = TLocalWorldForge::DustPerSliver * TLocalWorldForge::SliversPerConversion;
        if (State.dust < Cost)
        {
            return {errorMessage(QStringLiteral("You do not have enough dust."))};
        }
        State.dust = static_cast<uint8_t>(State.dust - Cost);
        State.slivers = static_cast<uint16_t>(State.slivers + TLocalWorldForge::SliversPerConversion);
        addHistory(
            State, ForgeHistoryConversion,
            QStringLiteral("%1 dust converted into %2 slivers").arg(Cost).arg(TLocalWorldForge::SliversPerConversion),
            false);
        return {};
    }
    case TLocalWorldForge::ActionCreateCore:
        if (State.slivers < TLocalWorldForge::SliversPerCore)
        {
            return {errorMessage(QStringLiteral("You do not have enough slivers."))};
        }
        State.slivers = static_cast<uint16_t>(State.slivers - TLocalWorldForge::SliversPerCore);
        ++State.cores;
        addHistory(State, ForgeHistoryConversion,
                   QStringLiteral("%1 slivers converted into an exalted core").arg(TLocalWorldForge::SliversPerCore),
                   false);
        return {};
    case TLocalWorldForge::ActionIncreaseDustLimit:
    {
        const unsigned Cost = State.dustLimit - TLocalWorldForge::DustLimitIncreaseBase;
        if (State.dustLimit >= TLocalWorldForge::MaximumDustLimit)
        {
            return {errorMessage(QStringLiteral("Your dust limit is at its maximum."))};
        }
        if (State.dust < Cost)
        {
            return {errorMessage(QStringLiteral("You do not have enough dust."))};
        }
        State.dust = static_cast<uint8_t>(State.dust - Cost);
        ++State.dustLimit;
        addHistory(State, ForgeHistoryConversion, QStringLiteral("dust limit raised to %1").arg(State.dustLimit),
                   false);
        return {};
    }
    default:
        return {errorMessage(QStringLiteral("The forge does not know that action."))};
    }
}

} // namespace

std::vector<TLocalWorldOpcodeClaim> TLocalWorldForge::getClientOpcodes() const
{
    return {{ForgeClientAction},
            {ForgeClientOpenHistory},
            {clientopcodes::UseObject, UseTurn},
            {clientopcodes::RequestResourceBalance, BalanceTurn}};
}

std::vector<QByteArray> TLocalWorldForge::enterWorld(TLocalWorldServer& Server, TLocalWorldSession& Session)
{
    // The base data's gold costs and the refresh's axes name the axe's tier, which only a client
    // that reads the appearances expects.
    if (!Session.character || !Session.game || !Server.getWorld().map.playerCarriesThings)
    {
        return {};
    }
    const TForgeState& State = forgeState(Session);
    std::vector<TForgeMessage> Messages;
    // The pedestal belongs to the map, which sends it again with its field.
    for (QByteArray& Pedestal :
         Session.game->placeItem({{ForgeX, ForgeY, ForgeZ}, static_cast<uint16_t>(forgeids::Pedestal), 1}))
    {
        Messages.push_back(
            {std::move(Pedestal), QStringLiteral("forge pedestal at %1,%2,%3").arg(ForgeX).arg(ForgeY).arg(ForgeZ)});
    }
    Messages.push_back(baseDataMessage(State.dustLimit));
    for (const TForgeMessage& Balance : balanceMessages(State))
    {
        Messages.push_back(Balance);
    }
    std::vector<QByteArray> Wire;
    for (const TForgeMessage& Message : Messages)
    {
        log(Server).write(QStringLiteral("sent ") + Message.line);
        Wire.push_back(Message.wire);
    }
    return Wire;
}

bool TLocalWorldForge::logClientMessage(TLocalWorldServer& Server, const QByteArray& Message)
{
    const auto Opcode = static_cast<uint8_t>(Message.at(0));
    try
    {
        if (Opcode == ForgeClientAction)
        {
            log(Server).write(QStringLiteral("received ") + describeForgeRequest(readForgeRequest(Message)));
            return true;
        }
        if (Opcode == ForgeClientOpenHistory)
        {
            TWireCursor Cursor(Message);
            Cursor.u8();
            const uint16_t Page = Cursor.u16();
            const uint8_t PerPage = Cursor.u8();
            log(Server).write(
                QStringLiteral("received history request: page %1, %2 entries per page").arg(Page).arg(PerPage));
            return true;
        }
    }
    catch (const std::runtime_error&)
    {
        log(Server).write(QStringLiteral("received an unreadable forge message"));
        return true;
    }
    // Uses are named by the feature that takes them.
    return false;
}

bool TLocalWorldForge::readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                                         const QByteArray& Message)
{
    // Without the forge (see enterWorld) a use and a balance request are someone else's, and the
    // forge's own requests go unanswered.
    if (!Session.character || !Server.getWorld().map.playerCarriesThings)
    {
        return Opcode != clientopcodes::UseObject && Opcode != clientopcodes::RequestResourceBalance;
    }
    TForgeState& State = forgeState(Session);
    const TLocalWorldLog Log = log(Server);
    if (Opcode == clientopcodes::RequestResourceBalance)
    {
        // The dust, slivers and cores the forge holds for the character; other kinds are the
        // gold's and the other features'.
        TWireCursor Cursor(Message);
        Cursor.u8();
        const uint8_t Kind = Cursor.u8();
        noMoreBytes(Cursor, "a balance request");
        const std::optional<TForgeMessage> Balance = balanceMessage(State, Kind);
        if (!Balance)
        {
            return false;
        }
        sendForgeMessages(Server, Session, Log, {*Balance});
        return true;
    }
    if (Opcode == clientopcodes::UseObject)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        const uint16_t X = Cursor.u16();
        const uint16_t Y = Cursor.u16();
        const uint8_t Z = Cursor.u8();
        if (Cursor.u16() != forgeids::Pedestal)
        {
            return false;
        }
        Log.write(QStringLiteral("received open forge at %1,%2,%3").arg(X).arg(Y).arg(Z));
        sendForgeMessages(Server, Session, Log, {refreshMessage(State, *Session.character)});
        return true;
    }
    if (Opcode == ForgeClientOpenHistory)
    {
        TWireCursor Cursor(Message);
        Cursor.u8();
        const uint16_t Page = Cursor.u16();
        const uint8_t PerPage = Cursor.u8();
        noMoreBytes(Cursor, "a forge history request");
        sendForgeMessages(Server, Session, Log, {historyMessage(State, Page, PerPage)});
        return true;
    }
    const TForgeRequest Request = readForgeRequest(Message);
    std::vector<TForgeMessage> Answers;
    if (Request.action == ActionFuse)
    {
        Answers = fuse(State, Session, Request);
    }
    else if (Request.action == ActionTransfer)
    {
        Answers = transfer(State, Session, Request);
    }
    else
    {
        Answers = convert(State, Request.action);
    }
    // Every request that went through shows its new balances and the forge's new offer; a fusion
    // and a transfer also the gold they took.
    const bool Refused =
        !Answers.empty() && static_cast<uint8_t>(Answers.front().wire.at(0)) == ForgeServerMessageDialog;
    if (!Refused)
    {
        if (Request.action == ActionFuse || Request.action == ActionTransfer)
        {
            for (const auto& [Resource, Gold] :
                 {std::pair<uint8_t, uint64_t>(TLocalWorldCharacterStatus::BankGoldResource,
                                               Session.character->bankGold),
                  std::pair<uint8_t, uint64_t>(TLocalWorldCharacterStatus::InventoryGoldResource,
                                               Session.character->inventoryGold)})
            {
                Answers.push_back(
                    {TLocalWorldCharacterStatus::resourceBalanceMessage(Resource, Gold),
                     QStringLiteral("resource balance: %1 gold %2")
                         .arg(QLatin1String(Resource == TLocalWorldCharacterStatus::BankGoldResource ? "bank"
                                                                                                     : "inventory"))
                         .arg(Gold)});
            }
        }
        for (const TForgeMessage& Balance : balanceMessages(State))
        {
            Answers.push_back(Balance);
        }
        Answers.push_back(refreshMessage(State, *Session.character));
    }
    sendForgeMessages(Server, Session, Log, Answers);
    return true;
}

} // namespace norva::test
