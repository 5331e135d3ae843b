#include "prey/ui/preydialogcontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "game/player/playerdata.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionopenpreydialog.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontype.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "prey/ui/preydialogstoreactions.h"
#include "prey/ui/preyhuntingtaskspagecontroller.h"
#include "prey/ui/preypreypagecontroller.h"

#include <QColor>
#include <QDebug>
#include <QUrl>

#include <exception>

namespace norva::prey
{

namespace
{

// The resources whose balances the dialog shows or its pages compare prices with: bank gold,
// inventory gold, prey wildcards and hunting-task tokens.
constexpr int32_t PreyDialogResourceTypes[] = {0, 1, 10, 50};

} // namespace

TPreyDialogController::TPreyDialogController(std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                                             QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAccessMessageBox(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pServerMessageBox(std::make_unique<norva::contracts::TMessageDialogController>(pQmlEngine, pParentItem, nullptr))
    , m_pPreyPage(std::make_unique<TPreyPreyPageController>(m_pClientOptions, pQmlEngine, pParentItem))
    , m_pHuntingTasksPage(std::make_unique<TPreyHuntingTasksPageController>(pQmlEngine, pParentItem))
{
    m_pAccessMessageBox->setCloseOnButtonClick(true);
    m_pServerMessageBox->setCloseOnButtonClick(true);
    m_PermanentConnections.add(connect(m_pPreyPage.get(), &TPreyPreyPageController::publishGameAction, this,
                                       &TPreyDialogController::publishGameAction));
    m_PermanentConnections.add(connect(m_pHuntingTasksPage.get(), &TPreyHuntingTasksPageController::publishGameAction,
                                       this, &TPreyDialogController::publishGameAction));
}

TPreyDialogController::~TPreyDialogController()
{
    m_SessionConnections.disconnectAll();
    m_PermanentConnections.disconnectAll();
    destroyQml();
}

void TPreyDialogController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pAccessMessageBox->close();
    m_pServerMessageBox->close();
    close();
    m_SessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pHuntingTaskStorage.reset();
    m_pPlayerData.reset();
    // The pages follow too, also to no session: a confirmation still open from the ended session
    // must not act on it, nor on the next one.
    m_pPreyPage->setGameSession(m_pGameSession);
    m_pHuntingTasksPage->setGameSession(m_pGameSession);
    if (!m_pGameSession)
    {
        // The wildcards and tokens read 0 now.
        emit preyWildcardAmountChanged();
        emit preyHuntingTaskTokensAmountChanged();
        return;
    }
    m_pPreyStorage = m_SessionParts.get<norva::prey::TPreyStorage>();
    m_pHuntingTaskStorage = m_SessionParts.get<norva::prey::TPreyHuntingTaskStorage>();
    m_pPlayerData = m_pGameSession->getPlayerData();
    if (m_pPreyStorage)
    {
        m_SessionConnections.add(connect(m_pPreyStorage.get(), &norva::prey::TPreyStorage::preyWildcardAmountChanged,
                                         this, &TPreyDialogController::preyWildcardAmountChanged));
    }
    if (m_pHuntingTaskStorage)
    {
        m_SessionConnections.add(connect(m_pHuntingTaskStorage.get(),
                                         &norva::prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged,
                                         this, &TPreyDialogController::preyHuntingTaskTokensAmountChanged));
    }
    if (const auto pHandler = m_SessionParts.get<norva::prey::TPreyProtocolMessageHandler>())
    {
        m_SessionConnections.add(connect(pHandler.get(),
                                         &norva::prey::TPreyProtocolMessageHandler::requestShowMessageDialog, this,
                                         &TPreyDialogController::onRequestShowMessageDialog));
    }
    emit preyWildcardAmountChanged();
    emit preyHuntingTaskTokensAmountChanged();
}

void TPreyDialogController::close()
{
    hideActivePage();
    m_ActiveTab = NoTabInitialState;
    emit activeTabChanged();
    // The base destroys the QML, then emits dialogClosed.
    norva::contracts::TDialogControllerBase::close();
}

void TPreyDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

QObject* TPreyDialogController::getPreyPageController() const
{
    return m_pPreyPage.get();
}

QObject* TPreyDialogController::getHuntingTasksPageController() const
{
    return m_pHuntingTasksPage.get();
}

int TPreyDialogController::getPreyWildcards() const
{
    return m_pGameSession && m_pPreyStorage ? m_pPreyStorage->getPreyWildcardAmount() : 0;
}

int TPreyDialogController::getPreyHuntingTaskTokens() const
{
    return m_pGameSession && m_pHuntingTaskStorage ? m_pHuntingTaskStorage->getTokensAmount() : 0;
}

void TPreyDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::OpenPreyDialog)
    {
        return;
    }
    const auto* pOpen = dynamic_cast<const norva::input::TGameActionOpenPreyDialog*>(pGameAction.get());
    if (pOpen == nullptr)
    {
        return;
    }
    if (pOpen->getTab() == 0)
    {
        showDialog(PreyCreatures);
    }
    else if (pOpen->getTab() == 1)
    {
        showDialog(HuntingTasks);
    }
}

void TPreyDialogController::showDialog(EDialogTab Tab)
{
    close();
    if (!m_pPlayerData || !m_pPlayerData->getBasicDataFlag4())
    {
        m_pAccessMessageBox->showDialog(qtTrId("prey_need_to_reach_main_caption"),
                                        qtTrId("prey_need_to_reach_main_text"), norva::contracts::createOkButtons());
        return;
    }
    if (!m_pPreyStorage || !m_pPreyStorage->allSlotsReceived())
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionSetStatusLine>(
            qtTrId("prey_information_not_available"), QColor(240, 240, 240, 255)));
        return;
    }
    if (!getDialogItem())
    {
        try
        {
            createQml();
        }
        catch (const std::exception& Error)
        {
            qWarning().noquote() << "The prey dialog could not be shown:" << Error.what();
            return;
        }
        show();
    }
    setActiveTab(Tab);
    for (const int32_t ResourceType : PreyDialogResourceTypes)
    {
        emit publishGameAction(std::make_shared<norva::input::TGameActionRequestResourceBalance>(ResourceType));
    }
}

void TPreyDialogController::closeDialog()
{
    close();
}

void TPreyDialogController::closeButtonClicked()
{
    close();
    emit dialogClosed();
}

void TPreyDialogController::getMorePreyWildcardsClicked()
{
    emit publishGameAction(makePreyDialogStoreOfferAction(PreyDialogStoreOfferPreyWildcard));
}

void TPreyDialogController::requestClose()
{
    close();
}

void TPreyDialogController::requestTabSwitch(EDialogTab NewTab)
{
    if (NewTab != m_ActiveTab)
    {
        setActiveTab(NewTab);
    }
}

void TPreyDialogController::onRequestShowMessageDialog(QString Message)
{
    // The server's text shows as it is, never as markup.
    m_pServerMessageBox->setUseStyledText(false);
    m_pServerMessageBox->showDialog(qtTrId("info"), Message, norva::contracts::createOkButtons());
}

void TPreyDialogController::setActiveTab(EDialogTab Tab)
{
    hideActivePage();
    if (Tab == PreyCreatures)
    {
        m_pPreyPage->showDialogTab();
    }
    else if (Tab == HuntingTasks)
    {
        m_pHuntingTasksPage->showDialogTab();
    }
    else
    {
        Tab = NoTabInitialState;
    }
    m_ActiveTab = Tab;
    emit activeTabChanged();
}

void TPreyDialogController::hideActivePage()
{
    if (m_ActiveTab == PreyCreatures)
    {
        m_pPreyPage->hideDialogTab();
    }
    else if (m_ActiveTab == HuntingTasks)
    {
        m_pHuntingTasksPage->hideDialogTab();
    }
}

} // namespace norva::prey

#include "moc_preydialogcontroller.cpp"
