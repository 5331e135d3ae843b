// The local world run as a tournament world, read by the live session's network pipeline: the
// client's own translators read what the server writes and the tournament handler puts it into
// its storages; the handler's requests reach the server and are answered.
#include "support/gameserver/localworld/localworldtournament.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameserver_container.pb.h"
#include "protobuf/protocol/gameservermessage.pb.h"
#include "support/assetgen/assetgenerator.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldaccount.h"
#include "support/localworldlink/localworldlink.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using norva::test::TLocalWorldTournament;
using norva::tournament::TTournamentProtocolMessageHandler;
using TournamentQueue = norva::protocol::TProtocolMessageQueue;
namespace pb = norva::protobuf::protocol;

// A link with the session's tournament storages and handler.
class TTournamentLink : public norva::test::TLocalWorldClientLink
{
public:
    // The pipeline with the tournament handler wired to the queue as the session wires it.
    void connectHandler()
    {
        buildPipeline();
        auto* pQueue = queue.get();
        auto* pHandler = &handler;
        QObject::connect(pQueue, &TournamentQueue::receivedTournamentInformationMessage, pHandler,
                         &TTournamentProtocolMessageHandler::handleTournamentInformationMessage);
        QObject::connect(pQueue, &TournamentQueue::receivedTournamentLeaderboardMessage, pHandler,
                         &TTournamentProtocolMessageHandler::handleTournamentLeaderboardMessage);
        QObject::connect(pQueue, &TournamentQueue::receivedMessageMessage, pHandler,
                         &TTournamentProtocolMessageHandler::handleMessageMessage);
        QObject::connect(pQueue, &TournamentQueue::receivedResourceBalanceMessage, pHandler,
                         &TTournamentProtocolMessageHandler::handleResourceBalanceMessage);
        QObject::connect(pHandler, &TTournamentProtocolMessageHandler::sendTournamentLeaderboard, pQueue,
                         &TournamentQueue::sendTournamentLeaderboard);
        QObject::connect(pHandler, &TTournamentProtocolMessageHandler::sendSubscribeToUpdates, pQueue,
                         &TournamentQueue::sendSubscribeToUpdates);
        QObject::connect(pHandler, &TTournamentProtocolMessageHandler::sendTournamentInformation, pQueue,
                         &TournamentQueue::sendTournamentInformation);
        QObject::connect(pHandler, &TTournamentProtocolMessageHandler::sendTournamentTicketAction, pQueue,
                         &TournamentQueue::sendTournamentTicketAction);
        QObject::connect(pHandler, &TTournamentProtocolMessageHandler::sendClaimTournamentReward, pQueue,
                         &TournamentQueue::sendClaimTournamentReward);
    }

    std::shared_ptr<norva::tournament::TTournamentInformationStorage> information =
        std::make_shared<norva::tournament::TTournamentInformationStorage>(std::make_shared<::shared::TClockService>());
    std::shared_ptr<norva::tournament::TTournamentLeaderboardStorage> leaderboard =
        std::make_shared<norva::tournament::TTournamentLeaderboardStorage>();
    std::shared_ptr<norva::tournament::TTournamentLeaderboardWidgetStorage> widget =
        std::make_shared<norva::tournament::TTournamentLeaderboardWidgetStorage>();
    TTournamentProtocolMessageHandler handler{information, leaderboard, widget};
};

class LocalWorldTournament : public testing::Test, protected TTournamentLink
{
protected:
    explicit LocalWorldTournament(uint8_t TournamentType = 1)
        : LocalWorldTournament(world(TournamentType))
    {
    }
    explicit LocalWorldTournament(norva::test::TLocalWorldDescription Description)
        : server(std::move(Description))
    {
    }

    // A world of the example accounts' characters, as the local world reads them with --accounts.
    static norva::test::TLocalWorldDescription world(uint8_t TournamentType)
    {
        norva::test::TLocalWorldDescription description;
        description.tournamentType = TournamentType;
        QFile File(QStringLiteral(NORVA_BINARY_DIR "/tests/support/loginservice/example-accounts.json"));
        QString Error;
        if (!File.open(QIODevice::ReadOnly) ||
            !norva::test::TLocalWorldCharacterDefinition::fromAccounts(
                QJsonDocument::fromJson(File.readAll()).object(), description.playerCreatureId + 1,
                description.characters, Error))
        {
            ADD_FAILURE() << "the example accounts do not load: " << Error.toStdString();
        }
        return description;
    }

    // The id the world gives a character of the example accounts.
    uint32_t characterId(const QString& Name) const
    {
        for (const auto& Definition : server.getWorld().characters)
        {
            if (Definition.name == Name)
            {
                return Definition.id;
            }
        }
        ADD_FAILURE() << "no character " << Name.toStdString();
        return 0;
    }

    norva::test::TListeningLocalWorldServer server;
};

TEST_F(LocalWorldTournament, TheWorldsTournamentReachesTheStoragesAndAnswersTheRequests)
{
    connectHandler();
    ASSERT_TRUE(signIn(server, QStringLiteral("Contender")));
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return information->getTicketVoucherBalance() != 0; }));
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();

    // The account's regular ticket, bought in the sign-up phase, waits to be configured.
    ASSERT_TRUE(information->getPurchaseData());
    EXPECT_EQ(information->getPurchaseData()->possibleTicketAction, norva::tournament::PossibleTicketActionConfigure);
    EXPECT_EQ(information->getPurchaseData()->minimumLevelForTicket, 8);
    ASSERT_TRUE(information->getPhaseData());
    EXPECT_EQ(information->getPhaseData()->currentTournamentPhase, norva::tournament::TournamentPhaseRegistration);
    ASSERT_TRUE(information->getConfigurationData());
    EXPECT_TRUE(information->getConfigurationData()->sharedExperienceActive);
    EXPECT_EQ(information->getConfigurationData()->experienceMultiplier, 150);
    ASSERT_TRUE(information->getTicketConfigurationData());
    EXPECT_EQ(information->getTicketConfigurationData()->vocations.size(), 4u);
    ASSERT_TRUE(information->getRegularCharacterData());
    EXPECT_EQ(information->getRegularCharacterData()->name, QStringLiteral("Contender"));
    EXPECT_EQ(information->getRegularCharacterData()->unclaimedItems.size(), 1u);
    EXPECT_EQ(information->getRegularCharacterData()->outfitLookType, 128);
    EXPECT_EQ(information->getTicketVoucherBalance(), 2) << "the tournament account's vouchers";

    // The own character's page, then the widget's top ten.
    handler.requestOwnCharacterLeaderboardPage();
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return !leaderboard->getEntries().empty(); }));
    EXPECT_EQ(leaderboard->getCurrentPage(), 2u);
    EXPECT_EQ(leaderboard->getTotalPages(), 3u);
    EXPECT_EQ(leaderboard->getSelectedIndex(), TLocalWorldTournament::OwnRank - 21);
    EXPECT_EQ(leaderboard->getEntries().front().rank, 21u);
    handler.subscribeToTop10WidgetUpdates(true);
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return widget->getEntries().size() == 10u; }));
    EXPECT_EQ(widget->getEntries().front().rank, 1u);
    EXPECT_EQ(widget->getEntries().front().norvaCoins, 0u) << "the widget's list has no rewards";

    // An unknown name is an error that keeps the page.
    QSignalSpy Errors(leaderboard.get(), &norva::tournament::TTournamentLeaderboardStorage::tournamentLeaderboardError);
    handler.requestLeaderboardNameSearch(QStringLiteral("Nobody Here"), QString());
    ASSERT_TRUE(norva::test::waitWithEvents([&Errors] { return Errors.count() == 1; }));
    EXPECT_EQ(leaderboard->getEntries().front().rank, 21u);

    // A ticket action changes the ticket and comes with the tournament's message.
    QSignalSpy Messages(&handler, &TTournamentProtocolMessageHandler::requestShowTournamentMessage);
    handler.sendTicketAction(norva::tournament::TicketActionBuyRegular, TLocalWorldTournament::Region, 4,
                             TLocalWorldTournament::StartingLocation);
    ASSERT_TRUE(norva::test::waitWithEvents([&Messages] { return Messages.count() == 1; }));
    EXPECT_EQ(information->getPurchaseData()->ticketPurchaseState,
              norva::tournament::TicketPurchaseStateRegularTicketBought);
    EXPECT_EQ(information->getTicketConfigurationData()->selectedRegion, TLocalWorldTournament::Region);
    EXPECT_EQ(information->getTicketConfigurationData()->selectedVocation, 4);

    // A claimed reward leaves the unclaimed list for the claimed one and arrives in the store inbox.
    const auto Unclaimed = information->getRegularCharacterData()->unclaimedItems.front();
    const auto claimedTypes = [this]
    {
        std::vector<uint16_t> Types;
        const auto Character = information->getRegularCharacterData();
        for (const auto& Claimed : Character->claimedItems)
        {
            Types.push_back(Claimed.typeId);
        }
        return Types;
    };
    const std::vector<uint16_t> ClaimedBefore = claimedTypes();
    handler.claimTournamentReward(Unclaimed.itemId);
    ASSERT_TRUE(
        norva::test::waitWithEvents([this] { return information->getRegularCharacterData()->unclaimedItems.empty(); }));
    std::vector<uint16_t> ClaimedAfter = ClaimedBefore;
    ClaimedAfter.push_back(Unclaimed.typeId);
    EXPECT_EQ(claimedTypes(), ClaimedAfter);

    std::vector<uint32_t> InboxTypes;
    QObject::connect(queue.get(), &TournamentQueue::receivedMessage,
                     [&InboxTypes](const std::shared_ptr<pb::GameserverMessage>& Message)
                     {
                         if (Message->message_type() == pb::GAMESERVER_MESSAGE_TYPE_CONTAINER)
                         {
                             for (const auto& Object :
                                  Message->GetExtension(pb::GameserverMessageContainer::extension).objects())
                             {
                                 InboxTypes.push_back(Object.appearance_type_id());
                             }
                         }
                     });
    constexpr int StoreInboxSlot = 11;
    pb::GameclientMessageUseObject Open;
    Open.mutable_object_position()->mutable_inventory_position()->set_slot(
        static_cast<pb::INVENTORY_POSITION>(StoreInboxSlot));
    Open.mutable_object_identifier()->set_type_id(norva::test::assetgen::ids::StoreInbox);
    Open.set_container_id(7);
    queue->sendUseObject(Open);
    ASSERT_TRUE(norva::test::waitWithEvents([&InboxTypes] { return !InboxTypes.empty(); }));
    EXPECT_EQ(InboxTypes, std::vector<uint32_t>{Unclaimed.typeId});
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// A regular world sends no tournament on entering, yet answers the tournament dialog.
class LocalWorldTournamentOnARegularWorld : public LocalWorldTournament
{
protected:
    LocalWorldTournamentOnARegularWorld()
        : LocalWorldTournament(0)
    {
    }
};

TEST_F(LocalWorldTournamentOnARegularWorld, TheDialogsRequestsAreAnswered)
{
    connectHandler();
    ASSERT_TRUE(signIn(server, QStringLiteral("Mira Stonehand")));
    ASSERT_TRUE(norva::test::waitWithEvents(
        [this] { return !server.getSessions().empty() && server.getSessions().front()->enteredWorld; }));
    EXPECT_FALSE(information->getPhaseData());

    // The dialog asks for the information as it opens, then for the leaderboard's pages.
    handler.requestTournamentInformation();
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return information->getPhaseData().has_value(); }));
    EXPECT_EQ(information->getPhaseData()->currentTournamentPhase, norva::tournament::TournamentPhaseRunning);
    EXPECT_GT(information->getPhaseData()->remainingPhaseSeconds, 0);
    handler.requestOwnCharacterLeaderboardPage();
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return !leaderboard->getEntries().empty(); }));
    // A character of no account has no tournament characters (the characters came before the page).
    EXPECT_FALSE(information->getRegularCharacterData());
    EXPECT_FALSE(information->getRestrictedStoreCharacterData());
    EXPECT_EQ(leaderboard->getTotalPages(), 3u);
    // The board is that of a tournament world, which the regular world is not.
    ASSERT_EQ(leaderboard->getWorlds().size(), 1u);
    EXPECT_NE(leaderboard->getWorlds().front().worldName, server.getWorld().worldName);
    EXPECT_EQ(leaderboard->getSelectedWorld(), leaderboard->getWorlds().front().worldName);
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

// The characters tab lists the account's own tournament characters as the accounts file holds
// them, whichever of its characters plays; an account without any has neither.
TEST_F(LocalWorldTournamentOnARegularWorld, TheCharactersAreTheAccountsOwnTournamentCharacters)
{
    const struct
    {
        QString Playing;
        QString Regular;
        QString Restricted;
    } Cases[] = {
        {QStringLiteral("Home Guard"), QStringLiteral("Contender"), QStringLiteral("Outsider")},
        {QStringLiteral("Outsider"), QStringLiteral("Contender"), QStringLiteral("Outsider")},
        {QStringLiteral("Local Knight"), QString(), QString()},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Playing.toStdString());
        TTournamentLink Link;
        Link.connectHandler();
        ASSERT_TRUE(Link.signIn(server, Case.Playing));
        Link.handler.requestTournamentInformation();
        // The leaderboard's answer comes after the information's characters.
        Link.handler.requestOwnCharacterLeaderboardPage();
        ASSERT_TRUE(norva::test::waitWithEvents([&Link] { return !Link.leaderboard->getEntries().empty(); }));
        ASSERT_TRUE(Link.information->getPhaseData());
        const auto Regular = Link.information->getRegularCharacterData();
        const auto Restricted = Link.information->getRestrictedStoreCharacterData();
        EXPECT_EQ((Regular ? Regular->name : QString()).toStdString(), Case.Regular.toStdString());
        EXPECT_EQ((Restricted ? Restricted->name : QString()).toStdString(), Case.Restricted.toStdString());
        if (Regular && Restricted)
        {
            EXPECT_EQ(Regular->characterId, characterId(Case.Regular));
            EXPECT_EQ(Restricted->characterId, characterId(Case.Restricted));
        }
        EXPECT_TRUE(Link.connectionErrors.isEmpty()) << Link.connectionErrors.join(QLatin1Char('\n')).toStdString();
    }
}

// The tournament dialog asks for the ticket vouchers' balance as it opens: the answer is the
// account's count, none where the accounts file gives the account no vouchers.
TEST_F(LocalWorldTournamentOnARegularWorld, TheVouchersBalanceIsTheAccountsOwn)
{
    const struct
    {
        QString Playing;
        int Vouchers;
    } Cases[] = {{QStringLiteral("Home Guard"), 2}, {QStringLiteral("Local Knight"), 0}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Playing.toStdString());
        TTournamentLink Link;
        Link.connectHandler();
        ASSERT_TRUE(Link.signIn(server, Case.Playing));
        // A count no answer gives, so that an answer of none shows.
        Link.information->setTicketVoucherBalance(7);
        norva::protobuf::protocol::GameclientMessageRequestResourceBalance Request;
        Request.set_resource_type(static_cast<norva::protobuf::protocol::RESOURCE>(40));
        Link.queue->sendRequestResourceBalance(Request);
        // The leaderboard's answer comes after the balance's.
        Link.handler.requestOwnCharacterLeaderboardPage();
        ASSERT_TRUE(norva::test::waitWithEvents([&Link] { return !Link.leaderboard->getEntries().empty(); }));
        EXPECT_EQ(Link.information->getTicketVoucherBalance(), Case.Vouchers);
        EXPECT_TRUE(Link.connectionErrors.isEmpty()) << Link.connectionErrors.join(QLatin1Char('\n')).toStdString();
    }
}

// A regular world of the example accounts, whose tournament account is in the tournament's sign-up
// phase with a regular ticket bought, as its character list tells it.
using LocalWorldTournamentOfAnAccount = LocalWorldTournamentOnARegularWorld;

// The tournament dialog tells the phase and the ticket that the account's character list tells, and
// the ticket's configuration made in one session stands in the account's next one, played with its
// other character.
TEST_F(LocalWorldTournamentOfAnAccount, TheDialogTellsTheAccountsPhaseAndTicketInEverySession)
{
    connectHandler();
    ASSERT_TRUE(signIn(server, QStringLiteral("Home Guard")));
    handler.requestTournamentInformation();
    ASSERT_TRUE(norva::test::waitWithEvents([this] { return information->getTicketConfigurationData().has_value(); }));
    ASSERT_TRUE(information->getPhaseData());
    EXPECT_EQ(information->getPhaseData()->currentTournamentPhase, norva::tournament::TournamentPhaseRegistration);
    // The sign-up ends as the tournament begins.
    const auto Phase = *information->getPhaseData();
    EXPECT_GT(Phase.remainingPhaseSeconds, 0);
    EXPECT_LE(Phase.remainingPhaseSeconds, Phase.completePhaseSeconds);
    EXPECT_LT(Phase.registrationBeginDate, Phase.cycleBeginDate);
    EXPECT_LT(Phase.cycleBeginDate, Phase.cycleEndDate);
    ASSERT_TRUE(information->getPurchaseData());
    EXPECT_EQ(information->getPurchaseData()->ticketPurchaseState,
              norva::tournament::TicketPurchaseStateRegularTicketBought);
    EXPECT_EQ(information->getPurchaseData()->possibleTicketAction, norva::tournament::PossibleTicketActionConfigure);
    // Bought, not yet configured.
    EXPECT_TRUE(information->getTicketConfigurationData()->selectedRegion.isEmpty());

    QSignalSpy Messages(&handler, &TTournamentProtocolMessageHandler::requestShowTournamentMessage);
    handler.sendTicketAction(norva::tournament::TicketActionConfigure, TLocalWorldTournament::Region, 2,
                             TLocalWorldTournament::StartingLocation);
    ASSERT_TRUE(norva::test::waitWithEvents([&Messages] { return Messages.count() == 1; }));
    EXPECT_EQ(information->getTicketConfigurationData()->selectedRegion, TLocalWorldTournament::Region);

    // The account's other character, in a session of its own.
    TTournamentLink Next;
    Next.connectHandler();
    ASSERT_TRUE(Next.signIn(server, QStringLiteral("Contender")));
    Next.handler.requestTournamentInformation();
    ASSERT_TRUE(
        norva::test::waitWithEvents([&Next] { return Next.information->getTicketConfigurationData().has_value(); }));
    EXPECT_EQ(Next.information->getPhaseData()->currentTournamentPhase, norva::tournament::TournamentPhaseRegistration);
    EXPECT_EQ(Next.information->getPurchaseData()->ticketPurchaseState,
              norva::tournament::TicketPurchaseStateRegularTicketBought);
    EXPECT_EQ(Next.information->getTicketConfigurationData()->selectedRegion, TLocalWorldTournament::Region);
    EXPECT_EQ(Next.information->getTicketConfigurationData()->selectedVocation, 2);
    EXPECT_TRUE(Next.connectionErrors.isEmpty()) << Next.connectionErrors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(connectionErrors.isEmpty()) << connectionErrors.join(QLatin1Char('\n')).toStdString();
}

TEST(LocalWorldTournamentRequests, AreDescribedForTheWorldsOutput)
{
    const auto bytes = [](std::initializer_list<int> Values)
    {
        QByteArray Message;
        for (const int Value : Values)
        {
            Message.append(char(Value));
        }
        return Message;
    };
    const struct
    {
        QByteArray Message;
        QString Line;
    } Cases[] = {
        {bytes({195, 7}), "claim reward item 7"},
        {bytes({196}), "information request"},
        {bytes({198, 1, 2}), "subscription on kind 2"},
        {bytes({199, 0, 1, 0, 'A', 3, 0, 20}), "leaderboard request type 0 world \"A\" page 3 entries per page 20"},
        {bytes({199, 1, 2, 0, 'B', 'o', 0, 0, 20}),
         "leaderboard request type 1 name \"Bo\" world \"\" entries per page 20"},
        {bytes({199, 2, 20}), "leaderboard request type 2 entries per page 20"},
        {bytes({200, 3, 1, 0, 'N', 2, 1, 0, 'P'}), "ticket action 3 region \"N\" vocation 2 starting location \"P\""},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(TLocalWorldTournament::describe(Case.Message), Case.Line) << Case.Line.toStdString();
    }
    EXPECT_THROW(TLocalWorldTournament::describe(bytes({195, 7, 1})), std::runtime_error);
    EXPECT_THROW(TLocalWorldTournament::describe(bytes({177})), std::runtime_error);
}

} // namespace
