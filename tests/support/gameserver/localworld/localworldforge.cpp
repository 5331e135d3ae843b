#include "support/gameserver/localworld/localworldforge.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldcharacter.h"
#include "support/gameserver/localworld/localworldcharacterstatus.h"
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
// The war axe is the world's one upgradeable object; its classification.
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

// What the forge knows of one session's player: the currencies and the carried war axes by tier,
// taken from the character when the session first enters the world.
struct TForgeState
{
    bool known = false;
    uint8_t dust = TLocalWorldForge::StartDust;
    uint8_t dustLimit = TLocalWorldForge::StartDustLimit;
    uint16_t slivers = TLocalWorldForge::StartSlivers;
    uint16_t cores = TLocalWorldForge::StartCores;
    std::map<uint8_t, uint16_t> axesByTier;
    int fusionTries = 0;
    // Newest first.
    std::vector<TForgeHistoryEntry> history;
};

void countCarriedByTier(const TLocalWorldThing& Thing, uint16_t TypeId, std::map<uint8_t, uint16_t>& ByTier)
{
    if (Thing.typeId == TypeId)
    {
        ++ByTier[Thing.tier];
    }
    for (const auto& pContent : Thing.contents)
    {
        if (pContent)
        {
            countCarriedByTier(*pContent, TypeId, ByTier);
        }
    }
}

TForgeState& forgeState(TLocalWorldSession& Session)
{
    TForgeState& State = Session.state<TForgeState>();
    if (!State.known && Session.character)
    {
        State.known = true;
        for (const auto& [Slot, pThing] : Session.character->inventory)
        {
            if (pThing)
            {
                countCarriedByTier(*pThing, forgeids::Axe, State.axesByTier);
            }
        }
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

std::vector<TForgeMessage> balanceMessages(const TForgeState& State)
{
    const auto Balance = [](uint8_t Type, uint64_t Amount, const char* Name)
    {
        return TForgeMessage{TWireBuilder().u8(ForgeServerResourceBalance).u8(Type).u64(Amount).data(),
                             QStringLiteral("resource balance: %1 %2").arg(QLatin1String(Name)).arg(Amount)};
    };
    return {Balance(ForgeDust, State.dust, "dust"), Balance(ForgeSlivers, State.slivers, "slivers"),
            Balance(ForgeCores, State.cores, "cores")};
}

TForgeMessage refreshMessage(const TForgeState& State)
{
    TWireBuilder Wire;
    Wire.u8(ForgeServerDialogRefresh);
    // One fusion group: every tier of the axe the player has.
    QStringList Fusion;
    if (State.axesByTier.empty())
    {
        Wire.u16(0);
    }
    else
    {
        Wire.u16(1).u8(static_cast<uint32_t>(State.axesByTier.size()));
        for (const auto& [Tier, Count] : State.axesByTier)
        {
            Wire.u16(forgeids::Axe).u8(Tier).u16(Count);
            Fusion << QStringLiteral("%1 tier %2 x%3").arg(forgeids::Axe).arg(Tier).arg(Count);
        }
    }
    // A transfer group of the axes with a tier onto an axe of tier 0.
    QStringList Sources;
    for (const auto& [Tier, Count] : State.axesByTier)
    {
        if (Tier > 0)
        {
            Sources << QStringLiteral("%1 tier %2 x%3").arg(forgeids::Axe).arg(Tier).arg(Count);
        }
    }
    const auto Plain = State.axesByTier.find(0);
    const uint16_t Targets = Plain == State.axesByTier.end() ? 0 : Plain->second;
    if (Sources.isEmpty())
    {
        Wire.u8(0);
    }
    else
    {
        Wire.u8(1).u16(static_cast<uint32_t>(Sources.size()));
        for (const auto& [Tier, Count] : State.axesByTier)
        {
            if (Tier > 0)
            {
                Wire.u16(forgeids::Axe).u8(Tier).u16(Count);
            }
        }
        Wire.u16(1).u16(forgeids::Axe).u16(Targets);
    }
    Wire.u8(State.dustLimit);
    QString Line = QStringLiteral("dialog refresh: fusion [%1], transfer ").arg(Fusion.join(QStringLiteral(", ")));
    Line += Sources.isEmpty() ? QStringLiteral("none")
                              : QStringLiteral("[%1] onto %2 x%3")
                                    .arg(Sources.join(QStringLiteral(", ")))
                                    .arg(forgeids::Axe)
                                    .arg(Targets);
    return {Wire.data(), Line + QStringLiteral(", dust limit %1").arg(State.dustLimit)};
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

// A fusion's or transfer's result. The axe is upgradeable, so each object carries its tier.
TForgeMessage resultMessage(uint8_t Action, bool Success, uint8_t InputTier, uint8_t ResultTier, uint8_t Bonus,
                            uint8_t BonusTier)
{
    TWireBuilder Wire;
    Wire.u8(ForgeServerResult).u8(Action).boolean(Success);
    Wire.u16(forgeids::Axe).u8(InputTier).u16(forgeids::Axe).u8(ResultTier).u8(Bonus);
    if (Bonus == ForgeBonusTierLossPrevented)
    {
        Wire.u16(forgeids::Axe).u8(BonusTier);
    }
    return {Wire.data(), QStringLiteral("result: action %1, %2, tier %3 to %4, bonus %5")
                             .arg(Action)
                             .arg(Success ? QStringLiteral("success") : QStringLiteral("failure"))
                             .arg(InputTier)
                             .arg(ResultTier)
                             .arg(Bonus)};
}

void addHistory(TForgeState& State, uint8_t Action, const QString& Details, bool Highlighted)
{
    const auto Now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    State.history.insert(State.history.begin(), TForgeHistoryEntry{Now, Action, Details, Highlighted});
}

bool takeAxes(TForgeState& State, uint8_t Tier, uint16_t Count)
{
    const auto Found = State.axesByTier.find(Tier);
    if (Found == State.axesByTier.end() || Found->second < Count)
    {
        return false;
    }
    Found->second = static_cast<uint16_t>(Found->second - Count);
    if (Found->second == 0)
    {
        State.axesByTier.erase(Found);
    }
    return true;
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

// A fusion costs the dust, the two axes and the gold that the base data names for the axe's
// tier; the gold is taken from the carried coins first, then from the bank.
std::vector<TForgeMessage> fuse(TForgeState& State, TLocalWorldCharacter& Character, const TForgeRequest& Request)
{
    if (Request.typeId != forgeids::Axe || Request.secondTypeId != forgeids::Axe)
    {
        return {errorMessage(QStringLiteral("Only war axes can be fused here."))};
    }
    if (State.dust < TLocalWorldForge::FusionDustCost)
    {
        return {errorMessage(QStringLiteral("You do not have enough dust."))};
    }
    if (Request.tier >= std::size(TLocalWorldForge::FusionGoldCosts) || State.axesByTier.count(Request.tier) == 0 ||
        State.axesByTier[Request.tier] < 2)
    {
        return {errorMessage(QStringLiteral("You need two war axes of that tier."))};
    }
    if (const auto Refused =
            payForForge(Character, TLocalWorldForge::FusionGoldCosts[Request.tier], QStringLiteral("the fusion")))
    {
        return {*Refused};
    }
    State.dust = static_cast<uint8_t>(State.dust - TLocalWorldForge::FusionDustCost);
    const bool Success = Request.successChance || State.fusionTries++ % 2 == 0;
    const auto Tier = Request.tier;
    if (Success)
    {
        takeAxes(State, Tier, 2);
        ++State.axesByTier[static_cast<uint8_t>(Tier + 1)];
        addHistory(State, ForgeHistoryFusion, QStringLiteral("war axe upgraded to tier %1").arg(Tier + 1), true);
        return {
            resultMessage(TLocalWorldForge::ActionFuse, true, Tier, static_cast<uint8_t>(Tier + 1), ForgeBonusNone, 0)};
    }
    // A failed fusion costs the second axe unless the player paid to protect it.
    if (!Request.tierLossProtection)
    {
        takeAxes(State, Tier, 1);
    }
    addHistory(State, ForgeHistoryFusion, QStringLiteral("fusion of a war axe of tier %1 failed").arg(Tier), false);
    return {resultMessage(TLocalWorldForge::ActionFuse, false, Tier, Tier,
                          Request.tierLossProtection ? ForgeBonusTierLossPrevented : ForgeBonusNone, Tier)};
}

// A transfer costs the dust and the gold of a fusion of the tier below the source's.
std::vector<TForgeMessage> transfer(TForgeState& State, TLocalWorldCharacter& Character, const TForgeRequest& Request)
{
    if (Request.typeId != forgeids::Axe || Request.secondTypeId != forgeids::Axe || Request.tier == 0)
    {
        return {errorMessage(QStringLiteral("Only the tier of a war axe can be transferred here."))};
    }
    if (State.dust < TLocalWorldForge::TransferDustCost)
    {
        return {errorMessage(QStringLiteral("You do not have enough dust."))};
    }
    if (State.axesByTier.count(Request.tier) == 0 || State.axesByTier.count(0) == 0)
    {
        return {errorMessage(QStringLiteral("You need a war axe of that tier and one without a tier."))};
    }
    if (Request.tier > std::size(TLocalWorldForge::FusionGoldCosts))
    {
        return {errorMessage(QStringLiteral("Only the tier of a war axe can be transferred here."))};
    }
    if (const auto Refused =
            payForForge(Character, TLocalWorldForge::FusionGoldCosts[Request.tier - 1], QStringLiteral("the transfer")))
    {
        return {*Refused};
    }
    State.dust = static_cast<uint8_t>(State.dust - TLocalWorldForge::TransferDustCost);
    takeAxes(State, Request.tier, 1);
    takeAxes(State, 0, 1);
    // The receiving axe gets one tier less.
    const auto Result = static_cast<uint8_t>(Request.tier - 1);
    ++State.axesByTier[Result];
    addHistory(State, ForgeHistoryTransfer,
               QStringLiteral("tier %1 of a war axe transferred as tier %2").arg(Request.tier).arg(Result), false);
    return {resultMessage(TLocalWorldForge::ActionTransfer, true, Request.tier, Result, ForgeBonusNone, 0)};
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
    return {{ForgeClientAction}, {ForgeClientOpenHistory}, {clientopcodes::UseObject, UseTurn}};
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
    // Without the forge (see enterWorld) a use is someone else's, and the forge's own requests go
    // unanswered.
    if (!Session.character || !Server.getWorld().map.playerCarriesThings)
    {
        return Opcode != clientopcodes::UseObject;
    }
    TForgeState& State = forgeState(Session);
    const TLocalWorldLog Log = log(Server);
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
        sendForgeMessages(Server, Session, Log, {refreshMessage(State)});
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
        Answers = fuse(State, *Session.character, Request);
    }
    else if (Request.action == ActionTransfer)
    {
        Answers = transfer(State, *Session.character, Request);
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
        Answers.push_back(refreshMessage(State));
    }
    sendForgeMessages(Server, Session, Log, Answers);
    return true;
}

} // namespace norva::test
