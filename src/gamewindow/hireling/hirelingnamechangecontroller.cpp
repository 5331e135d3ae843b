#include "gamewindow/hireling/hirelingnamechangecontroller.h"

#include "contracts/dialogs/genericentertextdialogcontroller.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionsethirelingname.h"
#include "input/actions/gameactiontype.h"

namespace norva::gamewindow
{

THirelingNameChangeController::THirelingNameChangeController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : m_pNameDialog(std::make_shared<norva::contracts::TGenericEnterTextDialogController>(qtTrId("request_hireling_name_change_caption"),
                                                                        qtTrId("request_hireling_name_change_text"),
                                                                        MaxNameLength, pQmlEngine, pParentItem))
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    connect(m_pNameDialog.get(), &norva::contracts::TGenericEnterTextDialogController::textEntered, this,
            &THirelingNameChangeController::onNameEntered);
}

THirelingNameChangeController::~THirelingNameChangeController() = default;

void THirelingNameChangeController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pNameDialog->close();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler())
    {
        m_Connections.add(connect(pHandler.get(),
                                  &game::TPlayerProtocolMessageHandler::showHirelingNameChangeConfiguration, this,
                                  &THirelingNameChangeController::showHirelingNameDialog));
    }
}

void THirelingNameChangeController::showHirelingNameDialog(uint32_t CreatureID, uint32_t ObjectID)
{
    m_CreatureId = CreatureID;
    m_ObjectId = ObjectID;
    m_pNameDialog->showDialog(QString());
}

void THirelingNameChangeController::onNameEntered()
{
    const QString Name = m_pNameDialog->getEnteredText();
    if (Name.isEmpty())
    {
        return;
    }
    m_LastEnteredName = Name;
    emit publishGameAction(std::make_shared<input::TGameActionSetHirelingName>(input::GameActionType::SetHirelingName,
                                                                               Name, m_ObjectId, m_CreatureId));
}

} // namespace norva::gamewindow

#include "moc_hirelingnamechangecontroller.cpp"
