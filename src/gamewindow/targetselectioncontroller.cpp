#include "gamewindow/targetselectioncontroller.h"

#include "contracts/dialogs/dialogstackcontroller.h"
#include "gamewindow/mousecursorcontroller.h"
#include "gamewindow/targetselectioneventfilter.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"

#include <QGuiApplication>

namespace norva::gamewindow
{

TTargetSelectionController::TTargetSelectionController(QQuickItem* pRootItem, QObject* pParent)
    : QObject(pParent)
    , m_pEventFilter(new TTargetSelectionEventFilter(pRootItem, this))
{
    // Queued: a target chosen by a left release is published while the release is filtered, and
    // so always before the end of the mode.
    connect(m_pEventFilter, &TTargetSelectionEventFilter::targetSelectionFinished, this,
            &TTargetSelectionController::onTargetSelectionFinished, Qt::QueuedConnection);
}

TTargetSelectionController::~TTargetSelectionController()
{
    if (m_Selecting && QCoreApplication::instance() != nullptr)
    {
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    }
}

void TTargetSelectionController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (pGameAction == nullptr || pGameAction->getType() != norva::input::GameActionType::StartTargetSelection)
    {
        return;
    }
    const auto pStack = norva::contracts::TDialogStackController::getSharedInstance();
    if (pStack != nullptr && !pStack->getDialogs().isEmpty())
    {
        // The requester learns from the end of the mode that nothing was chosen.
        onTargetSelectionFinished();
        return;
    }
    startTargetSelection();
}

void TTargetSelectionController::startTargetSelection()
{
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->setTargetingMode(true);
    }
    m_pEventFilter->setHeldMouseButtons(QGuiApplication::mouseButtons());
    // Installing twice keeps one installation.
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
    m_Selecting = true;
}

void TTargetSelectionController::onTargetSelectionFinished()
{
    if (const auto pCursor = TMouseCursorController::getSharedInstance())
    {
        pCursor->setTargetingMode(false);
    }
    QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    m_Selecting = false;
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::TargetSelectionFinished));
}

} // namespace norva::gamewindow

#include "moc_targetselectioncontroller.cpp"
