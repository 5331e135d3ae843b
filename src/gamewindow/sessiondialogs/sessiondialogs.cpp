#include "gamewindow/sessiondialogs/sessiondialogs.h"

#include "game/sessioninterface/igamesession.h"
#include "gamewindow/bugreportdialogcontroller.h"
#include "gamewindow/hireling/hirelingnamechangecontroller.h"
#include "gamewindow/reportviolationcontroller.h"
#include "gamewindow/reportviolationreasons.h"
#include "gamewindow/sessiondialogs/deathdialogcontroller.h"
#include "gamewindow/sessiondialogs/edittextcontroller.h"
#include "gamewindow/sessiondialogs/linkcopywarningdialogcontroller.h"
#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"
#include "gamewindow/sessiondialogs/sessiondialogsqmltypes.h"

namespace norva::gamewindow
{

TSessionDialogs::TSessionDialogs(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem)
    : m_pDeathDialog(std::make_unique<TDeathDialogController>(pQmlEngine, pDialogParentItem))
    , m_pEditTextDialog(std::make_unique<TEditTextController>(pQmlEngine, pDialogParentItem))
    , m_pHirelingNameChange(std::make_unique<THirelingNameChangeController>(pQmlEngine, pDialogParentItem))
    , m_pLinkCopyWarning(std::make_unique<TLinkCopyWarningDialogController>(pQmlEngine, pDialogParentItem))
    , m_pSelectObjectAmountDialog(std::make_unique<TSelectObjectAmountDialogController>(pQmlEngine, pDialogParentItem))
    , m_pBugReportDialog(std::make_unique<TBugReportDialogController>(pQmlEngine, pDialogParentItem))
    , m_pReportViolationDialog(
          std::make_unique<TReportViolationController>(pQmlEngine, pDialogParentItem, &reportViolationReasons))
{
    registerSessionDialogsQmlTypes();
    connect(m_pDeathDialog.get(), &TDeathDialogController::publishGameAction, this,
            &TSessionDialogs::publishGameAction);
    connect(m_pDeathDialog.get(), &TDeathDialogController::openStoreRequested, this,
            &TSessionDialogs::openStoreRequested);
    connect(m_pEditTextDialog.get(), &TEditTextController::publishGameAction, this,
            &TSessionDialogs::publishGameAction);
    connect(m_pHirelingNameChange.get(), &THirelingNameChangeController::publishGameAction, this,
            &TSessionDialogs::publishGameAction);
    connect(m_pLinkCopyWarning.get(), &TLinkCopyWarningDialogController::publishGameAction, this,
            &TSessionDialogs::publishGameAction);
    connect(m_pSelectObjectAmountDialog.get(), &TSelectObjectAmountDialogController::publishGameAction, this,
            &TSessionDialogs::publishGameAction);
    connect(m_pBugReportDialog.get(), &TBugReportDialogController::publishGameAction, this,
            &TSessionDialogs::publishGameAction);
    connect(m_pReportViolationDialog.get(), &TReportViolationController::publishGameAction, this,
            &TSessionDialogs::publishGameAction);
}

TSessionDialogs::~TSessionDialogs() = default;

void TSessionDialogs::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pDeathDialog->connectToGameSession(pGameSession);
    m_pEditTextDialog->connectToGameSession(pGameSession);
    m_pHirelingNameChange->connectToGameSession(pGameSession);
    m_pSelectObjectAmountDialog->connectToGameSession(pGameSession);
    m_pBugReportDialog->setGameSession(pGameSession);
    m_pReportViolationDialog->setGameSession(pGameSession);
}

void TSessionDialogs::onFrame()
{
    m_pDeathDialog->onFrame();
}

void TSessionDialogs::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    m_pLinkCopyWarning->handleGameAction(pGameAction);
    m_pSelectObjectAmountDialog->handleGameAction(pGameAction);
    m_pBugReportDialog->handleGameAction(pGameAction);
    m_pReportViolationDialog->handleGameAction(pGameAction);
}

} // namespace norva::gamewindow

#include "moc_sessiondialogs.cpp"
