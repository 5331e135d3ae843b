#include "tournament/ui/tournamentticketconfigurationdialogcontroller.h"

#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopentournamentticketconfigurationdialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "protocol/enumconverters.h"
#include "store/handlers/storeprotocolmessagehandler.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace norva::tournament
{

namespace
{

QStringList sortedList(const std::set<QString>& Values)
{
    QStringList List;
    for (const QString& Value : Values)
    {
        List.append(Value);
    }
    std::sort(List.begin(), List.end());
    return List;
}

uint positionIn(const QStringList& List, const QString& Value)
{
    const int Index = List.indexOf(Value);
    return Index < 0 ? 0u : uint(Index);
}

} // namespace

TTournamentTicketConfigurationDialogController::TTournamentTicketConfigurationDialogController(QQmlEngine* pQmlEngine,
                                                                                               QQuickItem* pParentItem,
                                                                                               QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TTournamentTicketConfigurationDialogController::~TTournamentTicketConfigurationDialogController() = default;

void TTournamentTicketConfigurationDialogController::connectToGameSession(
    std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    close();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pStore = m_SessionParts.get<norva::store::TStoreProtocolMessageHandler>())
    {
        m_SessionConnections.add(connect(
            pStore.get(), &norva::store::TStoreProtocolMessageHandler::requestTournamentTicketConfigurationDialog, this,
            &TTournamentTicketConfigurationDialogController::onRequestRestrictedTournamentTicketConfigurationDialog));
    }
}

void TTournamentTicketConfigurationDialogController::reset()
{
    m_ServerTournamentType = TEnums::TournamentServerTypeUnknown;
    m_ConfigurationType = TEnums::Reconfigure;
    m_CharacterName.clear();
    m_Regions.clear();
    m_InitialRegionId = 0;
    m_Vocations.clear();
    m_InitialVocationId = 0;
    m_StartingLocations.clear();
    m_InitialStartingLocationId = 0;
    m_VocationChoices.clear();
    m_OfferId = 0;
}

void TTournamentTicketConfigurationDialogController::buildLists(
    const norva::tournament::TTournamentInfoTicketConfigurationData& Configuration, bool Regular)
{
    m_Regions = sortedList(Regular ? Configuration.regularRegions : Configuration.regions);
    m_VocationChoices.clear();
    for (const uint8_t Vocation : Configuration.vocations)
    {
        m_VocationChoices.emplace_back(norva::protocol::getVocationName(false, Vocation), Vocation);
    }
    std::stable_sort(m_VocationChoices.begin(), m_VocationChoices.end(),
                     [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
    m_Vocations.clear();
    for (const auto& Choice : m_VocationChoices)
    {
        m_Vocations.append(Choice.first);
    }
    m_StartingLocations = sortedList(Configuration.startingLocations);
}

void TTournamentTicketConfigurationDialogController::open()
{
    try
    {
        createQml();
        show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The tournament ticket configuration dialog could not be shown:" << Error.what();
    }
}

void TTournamentTicketConfigurationDialogController::handleGameAction(
    std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction ||
        pGameAction->getType() != norva::input::GameActionType::OpenTournamentTicketConfigurationDialog ||
        !m_pGameSession)
    {
        return;
    }
    const auto pOpen =
        std::dynamic_pointer_cast<norva::input::TGameActionOpenTournamentTicketConfigurationDialog>(pGameAction);
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    if (!pOpen || !pInformation)
    {
        return;
    }
    const int ServerType = pOpen->getServerType();
    const bool Reconfigure = pOpen->isReconfigure();
    const int32_t Vouchers = pInformation->getTicketVoucherBalance();
    const auto Configuration = pInformation->getTicketConfigurationData();
    const auto Phase = pInformation->getPhaseData();
    const bool Regular = ServerType == TEnums::TournamentServerTypeRegular;
    const auto Character =
        Regular ? pInformation->getRegularCharacterData() : pInformation->getRestrictedStoreCharacterData();
    // Only the two kinds of tournament world have tickets.
    if (ServerType != TEnums::TournamentServerTypeRegular && ServerType != TEnums::TournamentServerTypeRestrictedStore)
    {
        return;
    }
    if ((!Regular && !Reconfigure && Vouchers == 0) || !Configuration || !Phase || !Character)
    {
        return;
    }
    reset();
    m_ServerTournamentType =
        Regular ? TEnums::TournamentServerTypeRegular : TEnums::TournamentServerTypeRestrictedStore;
    m_ConfigurationType = Regular ? TEnums::BuyRegular : TEnums::BuyRestrictedStore;
    m_CharacterName = Character->name;
    buildLists(*Configuration, Regular);
    m_LateRegistrationTicket = Phase->currentTournamentPhase == norva::tournament::TournamentPhaseRunning;
    if (Reconfigure)
    {
        m_ConfigurationType = TEnums::Reconfigure;
        m_InitialRegionId = positionIn(m_Regions, Configuration->selectedRegion);
        m_InitialVocationId =
            positionIn(m_Vocations, norva::protocol::getVocationName(false, Configuration->selectedVocation));
        m_InitialStartingLocationId = positionIn(m_StartingLocations, Configuration->selectedStartingLocation);
    }
    else if (Vouchers != 0)
    {
        m_ConfigurationType = TEnums::RedeemVoucher;
    }
    open();
}

void TTournamentTicketConfigurationDialogController::onRequestRestrictedTournamentTicketConfigurationDialog(
    norva::store::TOfferID OfferId, QString CharacterName,
    norva::tournament::TTournamentInfoTicketConfigurationData Configuration, bool LateRegistration)
{
    reset();
    m_ServerTournamentType = TEnums::TournamentServerTypeRestrictedStore;
    m_ConfigurationType = TEnums::BuyRestrictedStore;
    m_CharacterName = CharacterName;
    buildLists(Configuration, false);
    m_LateRegistrationTicket = LateRegistration;
    m_OfferId = OfferId;
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::TournamentTicketConfigurationOpened));
    open();
}

void TTournamentTicketConfigurationDialogController::acceptConfigClicked(const QString& RegionName,
                                                                         int VocationNameIndex,
                                                                         const QString& StartingLocationName)
{
    // An index outside the list is no valid choice: nothing is sent and the dialog stays.
    if (VocationNameIndex < 0 || std::size_t(VocationNameIndex) >= m_VocationChoices.size())
    {
        qWarning() << "The tournament ticket configuration has no vocation" << VocationNameIndex;
        return;
    }
    const uint8_t Vocation = m_VocationChoices[std::size_t(VocationNameIndex)].second;
    if (m_ConfigurationType == TEnums::BuyRestrictedStore)
    {
        const auto pStore = m_SessionParts.get<norva::store::TStoreProtocolMessageHandler>();
        if (pStore)
        {
            pStore->buyTournamentTicketOffer(m_OfferId, RegionName, Vocation, StartingLocationName);
        }
        close();
        return;
    }
    int Action = norva::tournament::TicketActionConfigure;
    if (m_ConfigurationType == TEnums::BuyRegular)
    {
        Action = norva::tournament::TicketActionBuyRegular;
    }
    else if (m_ConfigurationType == TEnums::RedeemVoucher)
    {
        Action = m_ServerTournamentType == TEnums::TournamentServerTypeRegular
                     ? norva::tournament::TicketActionRedeemVoucherRegular
                     : norva::tournament::TicketActionRedeemVoucherRestrictedStore;
    }
    const auto pHandler = m_SessionParts.get<norva::tournament::TTournamentProtocolMessageHandler>();
    if (pHandler)
    {
        pHandler->sendTicketAction(Action, RegionName, Vocation, StartingLocationName);
    }
    close();
}

void TTournamentTicketConfigurationDialogController::showDialog()
{
    open();
}

void TTournamentTicketConfigurationDialogController::closeDialog()
{
    close();
}

void TTournamentTicketConfigurationDialogController::closeButtonClicked()
{
    close();
}

void TTournamentTicketConfigurationDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    reset();
}

void TTournamentTicketConfigurationDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

} // namespace norva::tournament

#include "moc_tournamentticketconfigurationdialogcontroller.cpp"
