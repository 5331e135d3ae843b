#include "gamewindow/sessiondialogs/selectobjectamountdialogcontroller.h"

#include "container/protocol/containerprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "gamewindow/sessiondialogs/amountslotdata.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionshowsplitstackdialog.h"
#include "input/actions/gameactionstash.h"
#include "input/actions/gameactionstashdialogs.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/objectapperancetypegameactioncontext.h"

#include <QQuickItem>
#include <QUrl>

namespace norva::gamewindow
{

namespace
{

// The object type an action's object context names, 0 for a context of another kind.
uint16_t typeIdOf(const std::shared_ptr<input::IGameActionContext>& pObject)
{
    const auto pType = std::dynamic_pointer_cast<input::TObjectApperanceTypeGameActionContext>(pObject);
    return pType ? pType->getAppearanceTypeID() : 0;
}

int32_t typeOf(const std::shared_ptr<input::IGameAction>& pAction)
{
    return pAction ? pAction->getType() : 0;
}

} // namespace

TSelectObjectAmountDialogController::TSelectObjectAmountDialogController(QQmlEngine* pQmlEngine,
                                                                         QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
}

TSelectObjectAmountDialogController::~TSelectObjectAmountDialogController()
{
    // The dialog's QML reads the slot data until it is gone.
    destroyQml();
}

void TSelectObjectAmountDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    close();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    // A stow or retrieve question has no answer once the server takes the stash away.
    if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler())
    {
        m_Connections.add(connect(pHandler.get(), &container::TContainerProtocolMessageHandler::requestCloseStashDialog,
                                  this, &TSelectObjectAmountDialogController::onStashNoLongerAvailable));
    }
}

void TSelectObjectAmountDialogController::close()
{
    norva::contracts::TDialogControllerBase::close();
    m_pPendingAction.reset();
    m_pSlotData.reset();
    m_MaxAmount = 0;
}

void TSelectObjectAmountDialogController::createQml()
{
    if (getDialogItem() != nullptr)
    {
        return;
    }
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/SelectObjectAmountDialog.qml")));
}

QString TSelectObjectAmountDialogController::getCaption() const
{
    switch (typeOf(m_pPendingAction))
    {
    case input::GameActionType::StashStowStack:
        return qtTrId("selectamount_stow_caption");
    case input::GameActionType::StashRetrieve:
        return qtTrId("selectamount_retrieve_caption");
    default:
        return qtTrId("selectamount_move_caption");
    }
}

QString TSelectObjectAmountDialogController::getMessage() const
{
    QString What;
    switch (typeOf(m_pPendingAction))
    {
    case input::GameActionType::StashStowStack:
        What = qtTrId("selectamount_stow");
        break;
    case input::GameActionType::StashRetrieve:
        What = qtTrId("selectamount_retrieve");
        break;
    default:
        What = qtTrId("selectamount_move");
        break;
    }
    return qtTrId("selectamount_set_desired_number").arg(What);
}

QObject* TSelectObjectAmountDialogController::getSlotDataObject() const
{
    return m_pSlotData.get();
}

void TSelectObjectAmountDialogController::cancelButtonClicked()
{
    close();
}

void TSelectObjectAmountDialogController::closeDialog()
{
    close();
}

void TSelectObjectAmountDialogController::okButtonClicked()
{
    if (m_pPendingAction && m_pSlotData)
    {
        const uint32_t Count = m_pSlotData->getCount();
        bool Completed = true;
        if (const auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(m_pPendingAction))
        {
            pMove->setCount(static_cast<uint8_t>(Count));
        }
        else if (const auto pStow = std::dynamic_pointer_cast<input::TGameActionStashStowStack>(m_pPendingAction);
                 pStow && pStow->getType() == input::GameActionType::StashStowStack)
        {
            pStow->setCount(static_cast<uint8_t>(Count));
        }
        else if (const auto pRetrieve = std::dynamic_pointer_cast<input::TGameActionStashRetrieve>(m_pPendingAction);
                 pRetrieve && pRetrieve->getType() == input::GameActionType::StashRetrieve)
        {
            pRetrieve->setCount(Count);
        }
        else
        {
            Completed = false;
        }
        if (Completed)
        {
            // Kept here: closing clears the pending action.
            const std::shared_ptr<input::IGameAction> pAction = m_pPendingAction;
            emit publishGameAction(pAction);
            close();
            return;
        }
    }
    close();
}

void TSelectObjectAmountDialogController::setCurrentAmount(uint NewAmount)
{
    if (!m_pSlotData || m_pSlotData->getCount() == NewAmount)
    {
        return;
    }
    m_pSlotData->setCount(NewAmount);
    emit m_pSlotData->countChanged();
}

void TSelectObjectAmountDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    switch (typeOf(pGameAction))
    {
    case input::GameActionType::ShowSplitStackDialog:
    {
        const auto pShow = std::dynamic_pointer_cast<input::TGameActionShowSplitStackDialog>(pGameAction);
        if (!pShow || !pShow->getMoveAction())
        {
            return;
        }
        const auto& pMove = pShow->getMoveAction();
        m_pPendingAction = pMove;
        openDialog(typeIdOf(pMove->getObject()), pMove->getCount());
        return;
    }
    case input::GameActionType::StashOpenStowStackDialog:
    {
        const auto pShow = std::dynamic_pointer_cast<input::TGameActionStashOpenStowStackDialog>(pGameAction);
        if (!pShow || !pShow->getStowAction())
        {
            return;
        }
        const auto& pStow = pShow->getStowAction();
        if (pStow->getCount() == 0)
        {
            return;
        }
        if (pStow->getCount() == 1)
        {
            emit publishGameAction(pStow);
            return;
        }
        m_pPendingAction = pStow;
        openDialog(typeIdOf(pStow->getObject()), pStow->getCount());
        return;
    }
    case input::GameActionType::StashOpenRetrieveDialog:
    {
        const auto pShow = std::dynamic_pointer_cast<input::TGameActionStashOpenRetrieveDialog>(pGameAction);
        if (!pShow || !pShow->getRetrieveAction())
        {
            return;
        }
        const auto& pRetrieve = pShow->getRetrieveAction();
        if (pRetrieve->getCount() == 0)
        {
            return;
        }
        if (pRetrieve->getCount() == 1)
        {
            emit publishGameAction(pRetrieve);
            return;
        }
        m_pPendingAction = pRetrieve;
        openDialog(pRetrieve->getObjectTypeID(), pRetrieve->getCount());
        return;
    }
    default:
        return;
    }
}

void TSelectObjectAmountDialogController::onStashNoLongerAvailable()
{
    const int32_t Type = typeOf(m_pPendingAction);
    if (Type == input::GameActionType::StashStowStack || Type == input::GameActionType::StashRetrieve)
    {
        close();
    }
}

void TSelectObjectAmountDialogController::openDialog(uint16_t TypeID, uint32_t MaxAmount)
{
    m_pSlotData = std::make_shared<TAmountSlotData>(TypeID, MaxAmount);
    m_MaxAmount = MaxAmount;
    createQml();
    show();
}

} // namespace norva::gamewindow

#include "moc_selectobjectamountdialogcontroller.cpp"
