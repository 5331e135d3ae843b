#include "exaltation/ui/exaltationforgedialogcontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "contracts/dialogs/messagedialogcontroller.h"
#include "exaltation/ui/exaltationforgeconversionpagecontroller.h"
#include "exaltation/ui/exaltationforgefusionpagecontroller.h"
#include "exaltation/ui/exaltationforgehistorypagecontroller.h"
#include "exaltation/ui/exaltationforgetransferpagecontroller.h"
#include "exaltation/ui/exaltationresultdialogcontroller.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionshowexaltationresultdialog.h"
#include "input/actions/gameactionshowmessagedialog.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"

#include <QDebug>
#include <QUrl>

#include <exception>

namespace norva::exaltation
{

namespace
{

// Gold (bank and inventory), then the forge's dust, slivers and exalted cores.
constexpr int ReadOnlyBalanceRequests[] = {0, 1, 70, 71, 72};

} // namespace

TExaltationForgeDialogController::TExaltationForgeDialogController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFusionPage(new TExaltationForgeFusionPageController(m_pClientOptions, this))
    , m_pTransferPage(new TExaltationForgeTransferPageController(m_pClientOptions, this))
    , m_pConversionPage(new TExaltationForgeConversionPageController(this))
    , m_pHistoryPage(new TExaltationForgeHistoryPageController(this))
    , m_pResultDialog(new TExaltationResultDialogController(pQmlEngine, pParentItem, m_pClientOptions, this))
    , m_pMessageDialog(new norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, this))
{
    connect(m_pFusionPage, &TExaltationForgeFusionPageController::publishGameAction, this,
            &TExaltationForgeDialogController::publishGameAction);
    connect(m_pTransferPage, &TExaltationForgeTransferPageController::publishGameAction, this,
            &TExaltationForgeDialogController::publishGameAction);
    connect(m_pConversionPage, &TExaltationForgeConversionPageController::publishGameAction, this,
            &TExaltationForgeDialogController::publishGameAction);
    connect(m_pHistoryPage, &TExaltationForgeHistoryPageController::publishGameAction, this,
            &TExaltationForgeDialogController::publishGameAction);
    m_pMessageDialog->setCloseOnButtonClick(true);
}

TExaltationForgeDialogController::~TExaltationForgeDialogController() = default;

void TExaltationForgeDialogController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    closeDialog();
    m_pGameSession = std::move(pGameSession);
    m_pFusionPage->setGameSession(m_pGameSession);
    m_pTransferPage->setGameSession(m_pGameSession);
    m_pConversionPage->setGameSession(m_pGameSession);
    m_pHistoryPage->setGameSession(m_pGameSession);
    m_pResultDialog->setGameSession(m_pGameSession);
}

void TExaltationForgeDialogController::close()
{
    closeDialog();
}

void TExaltationForgeDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

QObject* TExaltationForgeDialogController::getFusionController() const
{
    return m_pFusionPage;
}

QObject* TExaltationForgeDialogController::getTransferController() const
{
    return m_pTransferPage;
}

QObject* TExaltationForgeDialogController::getConversionController() const
{
    return m_pConversionPage;
}

QObject* TExaltationForgeDialogController::getHistoryController() const
{
    return m_pHistoryPage;
}

bool TExaltationForgeDialogController::getSmoothTextureFiltering() const
{
    return TExaltationResultDialogController::isSmoothTextureFilteringSet(m_pClientOptions.get());
}

norva::contracts::IDialogTabPage* TExaltationForgeDialogController::pageOfTab(EDialogTab Tab) const
{
    switch (Tab)
    {
    case Fusion:
        return m_pFusionPage;
    case Transfer:
        return m_pTransferPage;
    case Conversion:
        return m_pConversionPage;
    case History:
        return m_pHistoryPage;
    default:
        return nullptr;
    }
}

void TExaltationForgeDialogController::switchToTab(EDialogTab NewTab)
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

bool TExaltationForgeDialogController::openQml()
{
    try
    {
        createQml();
        show();
        return true;
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The exaltation forge dialog could not be shown:" << Error.what();
        return false;
    }
}

void TExaltationForgeDialogController::requestTabSwitch(EDialogTab NewTab)
{
    if (NewTab != m_DialogTab)
    {
        switchToTab(NewTab);
    }
}

void TExaltationForgeDialogController::showDialog(bool ReadOnly)
{
    closeDialog();
    m_ReadOnlyMode = ReadOnly;
    EDialogTab Tab = Fusion;
    if (ReadOnly)
    {
        for (const int ResourceType : ReadOnlyBalanceRequests)
        {
            emit publishGameAction(std::make_shared<norva::input::TGameActionRequestResourceBalance>(ResourceType));
        }
        Tab = History;
    }
    if (!getDialogItem() && !openQml())
    {
        return;
    }
    switchToTab(Tab);
}

void TExaltationForgeDialogController::closeDialog()
{
    m_pMessageDialog->close();
    if (norva::contracts::IDialogTabPage* pCurrent = pageOfTab(m_DialogTab))
    {
        pCurrent->hideDialogTab();
    }
    m_DialogTab = NoTabInitialState;
    emit dialogTabChanged();
    m_pResultDialog->close();
    m_pResultDialog->clearResultInfo();
    norva::contracts::TDialogControllerBase::close();
}

void TExaltationForgeDialogController::requestClose()
{
    closeDialog();
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::CloseExaltationDialog));
}

void TExaltationForgeDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case norva::input::GameActionType::OpenExaltationForgeDialog:
        showDialog(true);
        break;
    case norva::input::GameActionType::ExaltationDialogClosedByServer:
        closeDialog();
        break;
    case norva::input::GameActionType::ExaltationDialogRefreshed:
        if (!getDialogItem())
        {
            closeDialog();
            m_ReadOnlyMode = false;
            if (openQml())
            {
                switchToTab(Fusion);
            }
        }
        break;
    case norva::input::GameActionType::ShowExaltationResultDialog:
        if (const auto pResult =
                std::dynamic_pointer_cast<norva::input::TGameActionShowExaltationResultDialog>(pGameAction))
        {
            m_pResultDialog->showDialog(pResult->getResultInfo());
        }
        break;
    case norva::input::GameActionType::ShowExaltationMessageDialog:
        if (const auto pMessage = std::dynamic_pointer_cast<norva::input::TGameActionShowMessageDialog>(pGameAction))
        {
            // The server's text shows as plain text: the box does not use styled text.
            m_pMessageDialog->setUseStyledText(false);
            try
            {
                m_pMessageDialog->showDialog(qtTrId("exaltation_forge_info_dialog_caption"), pMessage->getText(),
                                             norva::contracts::createOkButtons());
            }
            catch (const std::exception& Error)
            {
                qWarning().noquote() << "The exaltation forge's message could not be shown:" << Error.what();
            }
        }
        break;
    default:
        break;
    }
}

} // namespace norva::exaltation

#include "moc_exaltationforgedialogcontroller.cpp"
