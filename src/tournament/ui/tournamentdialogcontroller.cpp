#include "tournament/ui/tournamentdialogcontroller.h"

#include "contracts/dialogs/idialogtabpage.h"
#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionchangeenabled.h"
#include "input/actions/gameactionopennewsdialogwithcategory.h"
#include "input/actions/gameactionopentournamentdialog.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactiontype.h"
#include "store/storestorage.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "tournament/ui/tournamentinformationpagecontroller.h"

#include <QColor>
#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace norva::tournament
{

namespace
{

// Bank gold, inventory gold and tournament ticket vouchers.
constexpr int TournamentBalanceRequests[] = {0, 1, 40};
// The news category of tournaments.
constexpr int TournamentNewsCategory = 2;
// The page value of the open action that asks for the leaderboard.
constexpr int OpenOnLeaderboardPage = 1;

} // namespace

TTournamentDialogController::TTournamentDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                         QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pInformationPage(new TTournamentInformationPageController(this))
    , m_pLeaderboardMessageDialog(new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this))
    , m_pMessageDialog(new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this))
{
    connect(m_pInformationPage, &TTournamentInformationPageController::publishGameAction, this,
            &TTournamentDialogController::publishGameAction);
    connect(m_pMessageDialog, &norva::contracts::TMessageDialogController::acceptClicked, this,
            &TTournamentDialogController::onTournamentMessageDialogOkay);
}

TTournamentDialogController::~TTournamentDialogController() = default;

void TTournamentDialogController::adoptPage(norva::contracts::IDialogTabPage* pPage)
{
    pPage->setParent(this);
    pPage->setGameSession(m_pGameSession);
    // A page that publishes game actions publishes them through the dialog.
    if (pPage->metaObject()->indexOfSignal("publishGameAction(std::shared_ptr<norva::input::IGameAction>)") >= 0)
    {
        connect(pPage, SIGNAL(publishGameAction(std::shared_ptr<norva::input::IGameAction>)), this,
                SIGNAL(publishGameAction(std::shared_ptr<norva::input::IGameAction>)));
    }
}

void TTournamentDialogController::setLeaderboardPage(norva::contracts::IDialogTabPage* pPage, const QString& QmlUrl)
{
    if (!pPage || m_pLeaderboardPage)
    {
        return;
    }
    m_pLeaderboardPage = pPage;
    m_LeaderboardPageQmlUrl = QmlUrl;
    adoptPage(pPage);
}

void TTournamentDialogController::setCharacterPage(norva::contracts::IDialogTabPage* pPage, const QString& QmlUrl)
{
    if (!pPage || m_pCharacterPage)
    {
        return;
    }
    m_pCharacterPage = pPage;
    m_CharacterPageQmlUrl = QmlUrl;
    adoptPage(pPage);
}

QString TTournamentDialogController::getPageQmlUrl(int Tab) const
{
    switch (Tab)
    {
    case Information:
        return QStringLiteral("qrc:/qml/TournamentInformationPage.qml");
    case Leaderboard:
        return m_pLeaderboardPage ? m_LeaderboardPageQmlUrl : QString();
    case Characters:
        return m_pCharacterPage ? m_CharacterPageQmlUrl : QString();
    default:
        return QString();
    }
}

void TTournamentDialogController::connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    closeDialog();
    m_pInformationPage->setGameSession(pGameSession);
    if (m_pLeaderboardPage)
    {
        m_pLeaderboardPage->setGameSession(pGameSession);
    }
    if (m_pCharacterPage)
    {
        m_pCharacterPage->setGameSession(pGameSession);
    }
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    if (!m_pGameSession)
    {
        emit balanceChanged();
        return;
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
    {
        m_SessionConnections.add(connect(pPlayerData.get(), &norva::game::TPlayerData::playerDataChanged, this,
                                         &TTournamentDialogController::balanceChanged));
    }
    if (const auto pStore = m_SessionParts.get<norva::store::TStoreStorage>())
    {
        m_SessionConnections.add(connect(pStore.get(), &norva::store::TStoreStorage::balanceChanged, this,
                                         &TTournamentDialogController::balanceChanged));
    }
    if (const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>())
    {
        m_SessionConnections.add(connect(pInformation.get(),
                                         &norva::tournament::TTournamentInformationStorage::ticketVoucherBalanceChanged,
                                         this, &TTournamentDialogController::balanceChanged));
    }
    if (const auto pHandler = m_SessionParts.get<norva::tournament::TTournamentProtocolMessageHandler>())
    {
        m_SessionConnections.add(
            connect(pHandler.get(), &norva::tournament::TTournamentProtocolMessageHandler::requestShowTournamentMessage,
                    this, &TTournamentDialogController::onRequestShowTournamentMessage));
    }
    emit balanceChanged();
}

void TTournamentDialogController::setPremiumTimeStorage(
    std::shared_ptr<norva::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pInformationPage->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

void TTournamentDialogController::close()
{
    m_SwitchedToLeaderboard = false;
    switchToTab(NoTabInitialState);
    norva::contracts::TDialogControllerBase::close();
    QObject::disconnect(m_PhaseConnection);
    m_pMessageDialog->close();
}

void TTournamentDialogController::closeDialog()
{
    close();
}

void TTournamentDialogController::requestClose()
{
    close();
}

void TTournamentDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TTournamentDialogController::onBeforeShow()
{
    // The characters tab refreshes what it shows when the dialog comes back.
    if (m_DialogTab == Characters && m_pCharacterPage)
    {
        m_pCharacterPage->showDialogTab();
    }
}

QObject* TTournamentDialogController::getInformationController() const
{
    return m_pInformationPage;
}

QObject* TTournamentDialogController::getLeaderboardController() const
{
    return m_pLeaderboardPage;
}

QObject* TTournamentDialogController::getCharacterController() const
{
    return m_pCharacterPage;
}

qulonglong TTournamentDialogController::getGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
    {
        return 0;
    }
    const auto amount = [](int64_t Balance) { return Balance > 0 ? qulonglong(Balance) : qulonglong(0); };
    return amount(pPlayerData->getBankGoldBalance()) + amount(pPlayerData->getInventoryGoldBalance());
}

int TTournamentDialogController::getNorvaCoinBalance() const
{
    const auto pStore = m_SessionParts.get<norva::store::TStoreStorage>();
    return pStore ? int(pStore->getBalance().Total) : 0;
}

int TTournamentDialogController::getTournamentCoinBalance() const
{
    const auto pStore = m_SessionParts.get<norva::store::TStoreStorage>();
    return pStore ? int(pStore->getBalance().TournamentCoins) : 0;
}

int TTournamentDialogController::getTournamentTicketVouchers() const
{
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    return pInformation ? pInformation->getTicketVoucherBalance() : 0;
}

norva::contracts::IDialogTabPage* TTournamentDialogController::pageOfTab(DialogTab Tab) const
{
    switch (Tab)
    {
    case Information:
        return m_pInformationPage;
    case Leaderboard:
        return m_pLeaderboardPage;
    case Characters:
        return m_pCharacterPage;
    default:
        return nullptr;
    }
}

void TTournamentDialogController::switchToTab(DialogTab NewTab)
{
    if (norva::contracts::IDialogTabPage* pCurrent = pageOfTab(m_DialogTab))
    {
        pCurrent->hideDialogTab();
    }
    if (norva::contracts::IDialogTabPage* pNew = pageOfTab(NewTab))
    {
        pNew->showDialogTab();
        m_DialogTab = NewTab;
    }
    else
    {
        m_DialogTab = NoTabInitialState;
    }
    emit dialogTabChanged();
}

void TTournamentDialogController::requestTabSwitch(DialogTab NewTab)
{
    if (NewTab != m_DialogTab)
    {
        switchToTab(NewTab);
    }
}

void TTournamentDialogController::showDialog(DialogTab Tab)
{
    close();
    for (const int ResourceType : TournamentBalanceRequests)
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionRequestResourceBalance>(ResourceType));
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionHighlightTournamentButton>(false));
    if (!getDialogItem())
    {
        try
        {
            createQml();
            show();
        }
        catch (const std::exception& Error)
        {
            qWarning().noquote() << "The tournament dialog could not be shown:" << Error.what();
            return;
        }
    }
    requestTabSwitch(Tab);
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    if (pInformation)
    {
        QObject::disconnect(m_PhaseConnection);
        m_PhaseConnection =
            connect(pInformation.get(), &norva::tournament::TTournamentInformationStorage::phaseDataChanged, this,
                    &TTournamentDialogController::onPhaseDataChanged);
    }
}

void TTournamentDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::OpenTournamentDialog)
    {
        return;
    }
    const auto pOpen = std::dynamic_pointer_cast<norva::input::TGameActionOpenTournamentDialog>(pGameAction);
    showDialog(pOpen && pOpen->getPage() == OpenOnLeaderboardPage ? Leaderboard : Information);
}

void TTournamentDialogController::onPhaseDataChanged()
{
    if (m_SwitchedToLeaderboard || !m_pGameSession)
    {
        return;
    }
    const auto pInformation = m_SessionParts.get<norva::tournament::TTournamentInformationStorage>();
    const auto Phase = pInformation ? pInformation->getPhaseData() : std::nullopt;
    if (Phase && Phase->currentTournamentPhase == norva::tournament::TournamentPhaseRunning)
    {
        showDialog(Leaderboard);
        m_SwitchedToLeaderboard = true;
    }
}

void TTournamentDialogController::onRequestShowTournamentMessage(const QString& Text)
{
    m_pMessageDialog->close();
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
    {
        return;
    }
    if (pPlayerData->isFighting() && m_DialogTab == NoTabInitialState)
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionAddTextMessage>(
            norva::input::GameActionType::AddTextMessageToMapWindow, Text.trimmed(), QColor(Qt::white)));
        return;
    }
    try
    {
        m_pMessageDialog->showDialog(qtTrId("tournament_message_dialog_caption"), Text, norva::contracts::createOkButtons());
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The tournament message could not be shown:" << Error.what();
    }
}

void TTournamentDialogController::onTournamentMessageDialogOkay()
{
    m_pMessageDialog->close();
}

void TTournamentDialogController::onOpenNewsButtonClicked()
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionOpenNewsDialogWithCategory>(TournamentNewsCategory));
}

} // namespace norva::tournament

#include "moc_tournamentdialogcontroller.cpp"
