#include "gamewindow/inspect/inspectobjectdialogcontroller.h"

#include "config/clientoptions.h"
#include "contracts/qmldata/inspectobjectqmldata.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactioncopytrustedtexttoclipboard.h"
#include "input/actions/gameactioninspectobject.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/locationnpctradegameactioncontext.h"
#include "input/actions/locationplayertradegameactioncontext.h"
#include "trade/npctrade/npctradeprotocolmessagehandler.h"
#include "trade/playertrade/playertradeprotocolmessagehandler.h"

#include <QDebug>
#include <QUrl>

#include <exception>

using norva::contracts::TInspectObjectData;
using norva::contracts::TInspectObjectQMLData;

namespace norva::gamewindow
{

namespace
{

// The client option value of antialiasingMode that smooths the pictures (0 none, 2 retro).
constexpr int AntialiasingModeAntialiasing = 1;

} // namespace

TInspectObjectDialogController::TInspectObjectDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectObjectDialogController::~TInspectObjectDialogController()
{
    m_SessionConnections.disconnectAll();
    qDeleteAll(m_InspectObjectList);
}

void TInspectObjectDialogController::setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    close();
    m_pGameSession = pGameSession;
}

void TInspectObjectDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void TInspectObjectDialogController::close()
{
    m_SessionConnections.disconnectAll();
    clearList();
    norva::contracts::TDialogControllerBase::close();
}

bool TInspectObjectDialogController::getClientSettingSmoothFiltering() const
{
    return isSmoothFilteringSet(m_pClientOptions.get());
}

bool TInspectObjectDialogController::isSmoothFilteringSet(const norva::config::TClientOptions* pClientOptions)
{
    return pClientOptions &&
           pClientOptions->getIntOption(norva::config::EClientOption::antialiasingMode) == AntialiasingModeAntialiasing;
}

void TInspectObjectDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!m_pGameSession || !pGameAction || pGameAction->getType() != norva::input::GameActionType::InspectObject)
    {
        return;
    }
    try
    {
        requestInspection(pGameAction);
    }
    catch (const std::exception& Error)
    {
        // Reached from the game-action router: the request is dropped and the client runs on.
        qWarning().noquote() << "The inspect request could not be sent:" << Error.what();
    }
}

void TInspectObjectDialogController::requestInspection(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    const auto pInspect = std::dynamic_pointer_cast<norva::input::TGameActionInspectObject>(pGameAction);
    const auto pGameHandler = m_pGameSession->getGameProtocolMessageHandler();
    if (!pInspect || !pGameHandler)
    {
        return;
    }

    // Only the reply to this request opens the dialog.
    m_SessionConnections.disconnectAll();
    m_SessionConnections.add(connect(pGameHandler.get(),
                                     &norva::game::TGameProtocolMessageHandler::inspectObjectDataReceived, this,
                                     &TInspectObjectDialogController::onInspectObjectDataReceived));

    const std::shared_ptr<norva::input::IGameActionContext>& pLocation = pInspect->getLocation();
    const int32_t Kind = pLocation ? pLocation->getContextType() : norva::input::IGameActionContext::LocationUnknown;
    if (Kind == norva::input::IGameActionContext::LocationNpcTrade)
    {
        const auto& Good = static_cast<const norva::input::TLocationNpcTradeGameActionContext&>(*pLocation);
        if (const auto pNpcTrade = m_pGameSession->getNPCTradeProtocolMessageHandler())
        {
            pNpcTrade->inspectGood(Good.getAppearanceInstance());
        }
    }
    else if (Kind == norva::input::IGameActionContext::LocationPlayerTrade)
    {
        const auto& Entry = static_cast<const norva::input::TLocationPlayerTradeGameActionContext&>(*pLocation);
        if (const auto pPlayerTrade = m_pGameSession->getPlayerTradeProtocolMessageHandler())
        {
            pPlayerTrade->inspectTradeObject(Entry.getEntryIndex(),
                                             static_cast<norva::trade::ETradeSide>(Entry.getSide()));
        }
    }
    else
    {
        pGameHandler->requestInspectObject(pLocation);
    }
}

void TInspectObjectDialogController::onInspectObjectDataReceived(
    const std::vector<TInspectObjectData>& InspectObjectList, norva::game::EInspectionListWindow ClientWindow)
{
    if (ClientWindow != norva::game::EInspectionListWindow::InspectionListWindowInspect)
    {
        return;
    }
    showDialog(InspectObjectList);
}

void TInspectObjectDialogController::showDialog(std::vector<TInspectObjectData> InspectObjectList)
{
    close();
    for (const TInspectObjectData& Data : InspectObjectList)
    {
        m_InspectObjectList.append(new TInspectObjectQMLData(Data, this));
    }
    emit inspectObjectListChanged();
    try
    {
        createQml();
        show();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The inspect dialog could not be shown:" << Error.what();
    }
}

void TInspectObjectDialogController::closeDialog()
{
    close();
}

void TInspectObjectDialogController::okButtonClicked()
{
    close();
}

void TInspectObjectDialogController::copyToClipboarClicked()
{
    QString Text;
    for (const QObject* pObject : qAsConst(m_InspectObjectList))
    {
        Text += static_cast<const TInspectObjectQMLData*>(pObject)->getClipboardReadyText();
    }
    emit publishGameAction(std::make_shared<norva::input::TGameActionCopyTrustedTextToClipboard>(Text));
}

void TInspectObjectDialogController::clearList()
{
    if (m_InspectObjectList.isEmpty())
    {
        return;
    }
    const QList<QObject*> Old = m_InspectObjectList;
    m_InspectObjectList.clear();
    emit inspectObjectListChanged();
    // The view may still hold the entries until it has taken the empty list.
    for (QObject* pObject : Old)
    {
        pObject->deleteLater();
    }
}

} // namespace norva::gamewindow

#include "moc_inspectobjectdialogcontroller.cpp"
