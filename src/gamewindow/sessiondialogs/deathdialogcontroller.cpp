#include "gamewindow/sessiondialogs/deathdialogcontroller.h"

#include "contracts/dialogs/messagedialogbuttons.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionquitgame.h"

namespace norva::gamewindow
{

TDeathDialogController::TDeathDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : norva::contracts::TMessageDialogController(pQmlEngine, pParentItem, pParent)
{
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    setCloseOnButtonClick(true);
    setUseStyledText(true);
}

TDeathDialogController::~TDeathDialogController() = default;

void TDeathDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    close();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
    {
        return;
    }
    if (const auto pHandler = m_pGameSession->getGameProtocolMessageHandler())
    {
        m_Connections.add(connect(pHandler.get(), &game::TGameProtocolMessageHandler::requestOpenDeathDialog, this,
                                  &TDeathDialogController::onRequestOpenDeathDialog));
        m_Connections.add(connect(this, &norva::contracts::TMessageDialogController::acceptClicked, pHandler.get(),
                                  &game::TGameProtocolMessageHandler::emitSendEnterWorldMessage));
    }
    m_Connections.add(
        connect(this, &norva::contracts::TMessageDialogController::discardClicked, this, &TDeathDialogController::onLogoutRequested));
    m_Connections.add(
        connect(this, &norva::contracts::TMessageDialogController::buttonClicked, this, &TDeathDialogController::onButtonClicked));
    if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler())
    {
        m_Connections.add(connect(pHandler.get(), &game::TPlayerProtocolMessageHandler::worldEntered, this,
                                  &TDeathDialogController::onWorldEntered));
    }
}

void TDeathDialogController::onRequestOpenDeathDialog(game::EDeathType DeathType,
                                                      game::TFairFightFactor FairFightFactor,
                                                      bool ApplicableForSubsequentBlessing)
{
    m_PendingDeathType = DeathType;
    m_PendingFairFightFactor = FairFightFactor;
    m_PendingApplicableForSubsequentBlessing = ApplicableForSubsequentBlessing;
    m_PendingCountdown = FramesBeforeShowing;
}

void TDeathDialogController::onFrame()
{
    if (m_PendingCountdown == -1)
    {
        return;
    }
    --m_PendingCountdown;
    if (m_PendingCountdown > 0)
    {
        return;
    }
    const game::EDeathType DeathType = m_PendingDeathType;
    const game::TFairFightFactor FairFightFactor = m_PendingFairFightFactor;
    const bool ApplicableForSubsequentBlessing = m_PendingApplicableForSubsequentBlessing;
    m_PendingCountdown = -1;
    m_PendingDeathType = game::EDeathType::DeathTypeRegular;
    m_PendingFairFightFactor = 0;
    m_PendingApplicableForSubsequentBlessing = false;
    showDeadMessage(DeathType, FairFightFactor, ApplicableForSubsequentBlessing);
}

void TDeathDialogController::showDeadMessage(game::EDeathType DeathType, game::TFairFightFactor FairFightFactor,
                                             bool ApplicableForSubsequentBlessing)
{
    std::vector<norva::contracts::TMessageDialogButton> Buttons = norva::contracts::createOkCancelButtons();
    Buttons.insert(Buttons.begin(), norva::contracts::TMessageDialogButton(norva::contracts::EMessageDialogButtonIdentifier::Custom, qtTrId("store"), 0));

    QString StoreHint;
    if (ApplicableForSubsequentBlessing)
    {
        StoreHint = qtTrId("death_dialog_store_button_subsequent_blessing");
    }
    else if (DeathType == game::EDeathType::DeathTypeNoPenalty)
    {
        StoreHint = qtTrId("death_dialog_store_button_no_loss");
    }
    else
    {
        StoreHint = qtTrId("death_dialog_store_button");
    }

    QString Message;
    switch (DeathType)
    {
    case game::EDeathType::DeathTypeRegular:
        Message = qtTrId("death_dialog_regular_death").arg(StoreHint);
        break;
    case game::EDeathType::DeathTypeUnfair:
        Message = qtTrId("death_dialog_unfair_death").arg(100 - static_cast<int>(FairFightFactor)).arg(StoreHint);
        break;
    case game::EDeathType::DeathTypeAdventurersBlessing:
        Message = qtTrId("death_dialog_adventurers_blessing").arg(StoreHint);
        break;
    case game::EDeathType::DeathTypeNoPenalty:
        Message = qtTrId("death_dialog_no_penalty").arg(StoreHint);
        break;
    default:
        return;
    }
    showDialog(qtTrId("death_dialog_caption"), Message, Buttons);
}

void TDeathDialogController::onLogoutRequested()
{
    emit publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
}

void TDeathDialogController::onButtonClicked(norva::contracts::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier != norva::contracts::EMessageDialogButtonIdentifier::Custom)
    {
        return;
    }
    m_OpenStoreOnWorldEntered = true;
    emit acceptClicked();
}

void TDeathDialogController::onWorldEntered()
{
    if (!m_pGameSession || !m_OpenStoreOnWorldEntered)
    {
        return;
    }
    m_OpenStoreOnWorldEntered = false;
    emit openStoreRequested(storeOpenParametersAfterDeath());
}

store::TStoreOpenParameters TDeathDialogController::storeOpenParametersAfterDeath()
{
    store::TStoreOpenParameters Parameters;
    Parameters.openType = store::TStoreOpenParameters::OpenOfferDeeplink;
    Parameters.categoryDeeplink = -1;
    Parameters.offerDeeplink = 11;
    Parameters.offerId = 0;
    Parameters.sortOrder = 0;
    Parameters.source = store::TStoreOpenParameters::SourceGenericClientDialog;
    return Parameters;
}

} // namespace norva::gamewindow

#include "moc_deathdialogcontroller.cpp"
