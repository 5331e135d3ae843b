#include "container/ui/confirmmoveobjecttostashdialogcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionshowconfirmmoveobjecttostashdialog.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactiontype.h"

#include <QDebug>
#include <QUrl>

#include <stdexcept>

namespace norva::container
{

namespace ActionType = norva::input::GameActionType;

TConfirmMoveObjectToStashDialogController::TConfirmMoveObjectToStashDialogController(
    std::shared_ptr<norva::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TConfirmMoveObjectToStashDialogController::~TConfirmMoveObjectToStashDialogController() = default;

bool TConfirmMoveObjectToStashDialogController::getShowThisDialogAgain() const
{
    return m_pClientOptions &&
           m_pClientOptions->getBoolOption(norva::config::EClientOption::stashAskBeforeStowContainerContent);
}

void TConfirmMoveObjectToStashDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != ActionType::ShowConfirmMoveObjectToStashDialog)
    {
        return;
    }
    const auto pShow =
        std::dynamic_pointer_cast<norva::input::TGameActionShowConfirmMoveObjectToStashDialog>(pGameAction);
    if (!pShow)
    {
        return;
    }
    m_pPendingAction = pShow->getWaitingAction();
    showDialog();
}

void TConfirmMoveObjectToStashDialogController::showDialog()
{
    try
    {
        createQml();
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << "The stash confirmation could not be created:" << Error.what();
        return;
    }
    show();
}

void TConfirmMoveObjectToStashDialogController::onYesClicked(bool ShowDialogAgain)
{
    if (m_pClientOptions)
    {
        m_pClientOptions->setBoolOption(norva::config::EClientOption::stashAskBeforeStowContainerContent,
                                        ShowDialogAgain);
    }
    // Taken before close drops it; a confirmation shown without a request publishes nothing.
    const std::shared_ptr<norva::input::IGameAction> pPending = m_pPendingAction;
    if (pPending)
    {
        if (const auto pMove = std::dynamic_pointer_cast<norva::input::TGameActionMoveObject>(pPending);
            pMove && pPending->getType() == ActionType::MoveObject)
        {
            pMove->setConfirmed(true);
        }
        else if (const auto pStow =
                     std::dynamic_pointer_cast<norva::input::TGameActionStashStowContainerContent>(pPending);
                 pStow && pPending->getType() == ActionType::StashStowContainerContent)
        {
            pStow->setConfirmed(true);
        }
    }
    close();
    if (pPending)
    {
        emit publishGameAction(pPending);
    }
}

void TConfirmMoveObjectToStashDialogController::onNoClicked()
{
    close();
}

void TConfirmMoveObjectToStashDialogController::close()
{
    m_pPendingAction.reset();
    norva::contracts::TDialogControllerBase::close();
}

void TConfirmMoveObjectToStashDialogController::createQml()
{
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

} // namespace norva::container

#include "moc_confirmmoveobjecttostashdialogcontroller.cpp"
