// The ticket configuration dialog on a started test session, with its real QML in a shown
// window: when it opens, what it offers and what its accept sends.
#include "dialogtestwindow.h"
#include "tournamentdialogstestsupport.h"

#include "client/registration/qmltyperegistration.h"
#include "input/actions/gameactionopentournamentticketconfigurationdialog.h"
#include "input/actions/gameactiontype.h"
#include "protocol/enumconverters.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "tournament/ui/tournamentdialogsclientmodule.h"
#include "tournament/ui/tournamentticketconfigurationdialogcontroller.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace tournamentticketconfigurationdialogtest
{
namespace
{

using namespace norva::test::tournament;
using norva::tournament::TTournamentTicketConfigurationDialogController;
using norva::test::TDialogTestWindow;
using TEnums = norva::qmlcomponents::TNorvaEnumsQmlType;
namespace pb = norva::protobuf::protocol;

std::shared_ptr<norva::input::IGameAction> openAction(int ServerType, bool Reconfigure)
{
    return std::make_shared<norva::input::TGameActionOpenTournamentTicketConfigurationDialog>(ServerType, Reconfigure);
}

class TicketConfigurationDialog : public testing::Test
{
protected:
    TicketConfigurationDialog()
    {
        norva::client::registerQmlTypes();
        norva::tournament::registerTournamentDialogsQmlTypes();
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(800, 600));
        m_Dialog.connectToGameSession(m_Tournament.pSession);
        QObject::connect(m_Tournament.pHandler.get(),
                         &norva::tournament::TTournamentProtocolMessageHandler::sendTournamentTicketAction,
                         [this](const pb::GameclientMessageTournamentTicketAction& Message)
                         { m_Sent.push_back(Message); });
    }
    ~TicketConfigurationDialog() override { m_Dialog.connectToGameSession(nullptr); }

    // Ticket choices, the running phase and both characters.
    void fillStorage(int Vouchers)
    {
        norva::tournament::TTournamentInfoTicketConfigurationData Configuration;
        Configuration.regularRegions = {"West", "East"};
        Configuration.regions = {"North", "South"};
        Configuration.vocations = {4, 1, 3};
        Configuration.startingLocations = {"Port", "Harbour"};
        Configuration.selectedRegion = "South";
        Configuration.selectedVocation = 3;
        Configuration.selectedStartingLocation = "Nowhere";
        m_Tournament.pInformation->setTicketConfigurationData(Configuration);
        m_Tournament.setPhase(norva::tournament::TournamentPhaseRunning);
        norva::tournament::TTournamentInfoCharacterData Character;
        Character.name = "Restricted Hero";
        m_Tournament.pInformation->setRestrictedStoreCharacterData(Character);
        m_Tournament.pInformation->setTicketVoucherBalance(Vouchers);
    }

    TTournamentTestSession m_Tournament;
    TDialogTestWindow m_Window;
    QQuickItem m_Placeholder;
    TTournamentTicketConfigurationDialogController m_Dialog{m_Window.engine(), &m_Placeholder};
    std::vector<pb::GameclientMessageTournamentTicketAction> m_Sent;
};

TEST_F(TicketConfigurationDialog, OpensOnlyWithEverythingItNeeds)
{
    fillStorage(0);
    m_Dialog.handleGameAction(openAction(1, false));
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr) << "no regular character";
    m_Dialog.handleGameAction(openAction(2, false));
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr) << "restricted store without vouchers";
    m_Dialog.handleGameAction(openAction(0, true));
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr) << "no tournament world";

    m_Dialog.handleGameAction(openAction(2, true));
    TDialogTestWindow::settle();
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getConfigurationType(), TEnums::Reconfigure);
    EXPECT_EQ(m_Dialog.getCharacterName(), "Restricted Hero");
    EXPECT_EQ(m_Dialog.getRegions(), (QStringList{"North", "South"}));
    EXPECT_EQ(m_Dialog.getInitialRegionId(), 1u);
    using norva::protocol::getVocationName;
    EXPECT_EQ(m_Dialog.getVocations(),
              (QStringList{getVocationName(false, 4), getVocationName(false, 1), getVocationName(false, 3)}));
    EXPECT_EQ(m_Dialog.getVocationChoices()[0].second, 4);
    EXPECT_EQ(m_Dialog.getVocationChoices()[2].second, 3);
    EXPECT_EQ(m_Dialog.getInitialVocationId(), 2u);
    EXPECT_EQ(m_Dialog.getStartingLocations(), (QStringList{"Harbour", "Port"}));
    EXPECT_EQ(m_Dialog.getInitialStartingLocationId(), 0u) << "an unknown location starts at the first";
    EXPECT_TRUE(m_Dialog.isLateRegistrationTicket());
    EXPECT_TRUE(m_Window.qmlWarnings().isEmpty()) << m_Window.qmlWarnings().join('\n').toStdString();
}

TEST_F(TicketConfigurationDialog, AcceptSendsTheActionOfItsConfigurationAndResets)
{
    fillStorage(2);
    m_Dialog.handleGameAction(openAction(2, false));
    ASSERT_EQ(m_Dialog.getConfigurationType(), TEnums::RedeemVoucher);
    m_Dialog.acceptConfigClicked("North", 1, "Port");
    ASSERT_EQ(m_Sent.size(), 1u);
    EXPECT_EQ(m_Sent[0].action(), pb::TOURNAMENT_TICKET_ACTION_REDEEM_VOUCHER_RESTRICTED_STORE);
    EXPECT_EQ(m_Sent[0].vocation(), pb::VOCATION_KNIGHT);
    EXPECT_EQ(m_Sent[0].region_name(), "North");
    EXPECT_EQ(m_Sent[0].starting_location_name(), "Port");
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getServerTournamentType(), TEnums::TournamentServerTypeUnknown);
    EXPECT_TRUE(m_Dialog.getRegions().isEmpty());

    m_Dialog.handleGameAction(openAction(2, true));
    m_Dialog.acceptConfigClicked("South", 0, "Harbour");
    ASSERT_EQ(m_Sent.size(), 2u);
    EXPECT_EQ(m_Sent[1].action(), pb::TOURNAMENT_TICKET_ACTION_CONFIGURE);
    EXPECT_EQ(m_Sent[1].vocation(), pb::VOCATION_DRUID);
}

TEST_F(TicketConfigurationDialog, AStorePurchaseBuysTheOfferWithoutATicketAction)
{
    const auto pStore = m_Tournament.pSession->requirePart<norva::store::TStoreProtocolMessageHandler>();
    std::vector<pb::GameclientMessageBuyStoreOffer> Bought;
    QObject::connect(pStore.get(), &norva::store::TStoreProtocolMessageHandler::sendBuyStoreOffer,
                     [&Bought](const pb::GameclientMessageBuyStoreOffer& Message) { Bought.push_back(Message); });
    TTournamentPublishedActions Published(&m_Dialog);
    norva::tournament::TTournamentInfoTicketConfigurationData Configuration;
    Configuration.regions = {"North"};
    Configuration.vocations = {2};
    Configuration.startingLocations = {"Port"};
    emit pStore->requestTournamentTicketConfigurationDialog(77, "Buyer", Configuration, false);
    ASSERT_NE(m_Dialog.getDialogItem(), nullptr);
    EXPECT_EQ(m_Dialog.getConfigurationType(), TEnums::BuyRestrictedStore);
    EXPECT_EQ(Published.types(), std::vector<int>{norva::input::GameActionType::TournamentTicketConfigurationOpened});

    m_Dialog.acceptConfigClicked("North", 0, "Port");
    EXPECT_TRUE(m_Sent.empty());
    EXPECT_EQ(Bought.size(), 1u);
    EXPECT_EQ(m_Dialog.getDialogItem(), nullptr);
}

} // namespace
} // namespace tournamentticketconfigurationdialogtest
