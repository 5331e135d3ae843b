#include "tournament/ui/pages/tournamentcharacterpagecontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "creatures/creature.h"
#include "cyclopedia/characterinfodatatype.h"
#include "cyclopedia/ui/characterinfo/characterinfodialogcontroller.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "tournament/ui/pages/tournamentcharacterinfoqml.h"

#include <QLoggingCategory>

namespace norva::tournament
{


namespace
{

Q_LOGGING_CATEGORY(LogTournamentCharacterPage, "norva.gamewindow.tournamentcharacterpage")

} // namespace

TTournamentCharacterPageController::TTournamentCharacterPageController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions)
    : m_pCharacterInfoController(
          new cyclopedia::TCharacterInfoDialogController(pQmlEngine, pParentItem, std::move(pClientOptions)))
    , m_pConfirmationDialog(new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this))
{
    m_pCharacterInfoController->setParent(this);
    m_pConfirmationDialog->setCloseOnButtonClick(true);
    m_pConfirmationDialog->setUseStyledText(true);
    connect(m_pCharacterInfoController, &cyclopedia::TCharacterInfoDialogController::publishGameAction, this,
            &TTournamentCharacterPageController::publishGameAction);
    connect(m_pCharacterInfoController, &cyclopedia::TCharacterInfoDialogController::errorLoadingCharacter, this,
            &TTournamentCharacterPageController::onTournamentCharacterLoadingError);
}

TTournamentCharacterPageController::~TTournamentCharacterPageController()
{
    m_Connections.disconnectAll();
    m_ClaimConnections.disconnectAll();
    delete m_pRegularCharacter;
    delete m_pRestrictedCharacter;
}

void TTournamentCharacterPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    deleteCharacters();
    m_ShowOverview = true;
    emit pageDisplayModeChanged();
    m_Phase = norva::qmlcomponents::TNorvaEnumsQmlType::TournamentPhaseFinished;
    emit phaseChanged();
    m_PurchaseState = norva::qmlcomponents::TNorvaEnumsQmlType::TournamentTicketPurchaseStateNoTicket;
    emit ticketPurchaseStateChanged();

    m_pCharacterInfoController->connectToGameSession(pGameSession);
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pStorage.reset();
    m_pHandler.reset();
    if (m_pGameSession)
    {
        m_pStorage = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
        m_pHandler = m_SessionParts.get<norva::tournament::TTournamentProtocolMessageHandler>();
    }
    if (m_pStorage)
    {
        using norva::tournament::TTournamentInformationStorage;
        m_Connections.add(connect(m_pStorage.get(), &TTournamentInformationStorage::infoRegularCharactersDataChanged,
                                  this, &TTournamentCharacterPageController::onTournamentCharacterChanged));
        m_Connections.add(connect(m_pStorage.get(),
                                  &TTournamentInformationStorage::infoRestrictedStoreCharactersDataChanged, this,
                                  &TTournamentCharacterPageController::onTournamentCharacterChanged));
        m_Connections.add(connect(m_pStorage.get(), &TTournamentInformationStorage::phaseDataChanged, this,
                                  &TTournamentCharacterPageController::onPhaseDataChanged));
        m_Connections.add(connect(m_pStorage.get(), &TTournamentInformationStorage::purchaseDataChanged, this,
                                  &TTournamentCharacterPageController::onPurchaseDataChanged));
    }
    emit isTournamentWorldChanged();
}

void TTournamentCharacterPageController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pCharacterInfoController->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

void TTournamentCharacterPageController::deleteCharacters()
{
    auto* pRegular = m_pRegularCharacter;
    auto* pRestricted = m_pRestrictedCharacter;
    m_pRegularCharacter = nullptr;
    m_pRestrictedCharacter = nullptr;
    emit tournamentCharacterChanged();
    delete pRegular;
    delete pRestricted;
}

QObject* TTournamentCharacterPageController::getRegularCharacter() const
{
    return m_pRegularCharacter;
}

QObject* TTournamentCharacterPageController::getRestrictedCharacter() const
{
    return m_pRestrictedCharacter;
}

QObject* TTournamentCharacterPageController::getCharacterInfoController() const
{
    return m_pCharacterInfoController;
}

bool TTournamentCharacterPageController::isTournamentWorld() const
{
    return m_pGameSession && static_cast<int>(m_pGameSession->getWorldTournamentType()) != 0;
}

void TTournamentCharacterPageController::showDialogTab() {}

void TTournamentCharacterPageController::hideDialogTab()
{
    if (!m_ShowOverview)
    {
        m_pCharacterInfoController->hideDialogTab();
        m_ShowOverview = true;
    }
    emit pageDisplayModeChanged();
}

void TTournamentCharacterPageController::onTournamentCharacterLoadingError()
{
    if (!m_ShowOverview)
    {
        m_pCharacterInfoController->hideDialogTab();
        m_ShowOverview = true;
        emit pageDisplayModeChanged();
    }
}

void TTournamentCharacterPageController::onTournamentCharacterChanged()
{
    // QML lets go of the old objects before they are deleted.
    auto* pOldRegular = m_pRegularCharacter;
    auto* pOldRestricted = m_pRestrictedCharacter;
    m_pRegularCharacter = nullptr;
    m_pRestrictedCharacter = nullptr;
    if (m_pGameSession && m_pStorage)
    {
        if (const auto Regular = m_pStorage->getRegularCharacterData())
        {
            m_pRegularCharacter = new TTournamentCharacterInfoQml(*Regular, false);
        }
        if (const auto Restricted = m_pStorage->getRestrictedStoreCharacterData())
        {
            m_pRestrictedCharacter = new TTournamentCharacterInfoQml(*Restricted, true);
        }
    }
    emit tournamentCharacterChanged();
    delete pOldRegular;
    delete pOldRestricted;
}

void TTournamentCharacterPageController::onPhaseDataChanged()
{
    if (!m_pGameSession || !m_pStorage)
    {
        return;
    }
    const auto Data = m_pStorage->getPhaseData();
    if (!Data)
    {
        return;
    }
    const auto Phase = static_cast<EPhase>(Data->currentTournamentPhase);
    if (Phase != m_Phase)
    {
        m_Phase = Phase;
        emit phaseChanged();
    }
}

void TTournamentCharacterPageController::onPurchaseDataChanged()
{
    if (!m_pGameSession || !m_pStorage)
    {
        return;
    }
    const auto Data = m_pStorage->getPurchaseData();
    if (!Data)
    {
        return;
    }
    const auto State = static_cast<EPurchaseState>(Data->ticketPurchaseState);
    if (State != m_PurchaseState)
    {
        m_PurchaseState = State;
        emit ticketPurchaseStateChanged();
    }
}

void TTournamentCharacterPageController::showCharacterInfoForTournamentCharacter(int CharacterID)
{
    m_ShowOverview = false;
    emit pageDisplayModeChanged();
    m_pCharacterInfoController->setCharacterId(static_cast<uint32_t>(CharacterID));
    m_pCharacterInfoController->showDialogTab(norva::cyclopedia::ECharacterInfoDataType::GeneralStats);
}

void TTournamentCharacterPageController::createTournamentCharacter()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::OpenCreateTournamentCharacterUrl));
}

void TTournamentCharacterPageController::claimItems(QList<int> ItemIDs)
{
    std::vector<uint8_t> Ids;
    Ids.reserve(static_cast<size_t>(ItemIDs.size()));
    for (const int Id : ItemIDs)
    {
        Ids.push_back(static_cast<uint8_t>(Id & 0xFF));
    }
    onConfirmClaimReward(std::move(Ids));
}

void TTournamentCharacterPageController::onConfirmClaimReward(std::vector<uint8_t> ItemIDs)
{
    if (!m_pGameSession)
    {
        return;
    }
    m_ClaimConnections.disconnectAll();
    m_ClaimConnections.add(connect(m_pConfirmationDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
                                   [this, ItemIDs]
                                   {
                                       qCDebug(LogTournamentCharacterPage) << "Accept clicked";
                                       if (m_pHandler)
                                       {
                                           for (const uint8_t Id : ItemIDs)
                                           {
                                               m_pHandler->claimTournamentReward(Id);
                                           }
                                       }
                                       m_ClaimConnections.disconnectAll();
                                   }));
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    if (!pPlayer)
    {
        return;
    }
    m_pConfirmationDialog->showDialog(
        qtTrId("tournament_information_character_confirm_claim_reward_caption"),
        qtTrId("tournament_information_character_confirm_claim_reward").arg(pPlayer->getDisplayName().toHtmlEscaped()),
        norva::contracts::createYesNoButtons());
}

} // namespace norva::tournament

#include "moc_tournamentcharacterpagecontroller.cpp"
