#include "input/genericgameactionhandler.h"

#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/clientwindowoptions.h"
#include "container/containerstorage.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionbrowsefield.h"
#include "input/actions/gameactionchangecharacter.h"
#include "input/actions/gameactionconfigureshowoffsocket.h"
#include "input/actions/gameactionlook.h"
#include "input/actions/gameactionmoveobject.h"
#include "input/actions/gameactionmoveup.h"
#include "input/actions/gameactionquitgame.h"
#include "input/actions/gameactionrequestresourcebalance.h"
#include "input/actions/gameactionrotate.h"
#include "input/actions/gameactionsavetofile.h"
#include "input/actions/gameactionsmartclick.h"
#include "input/actions/gameactionteleporttocoordinate.h"
#include "input/actions/gameactionthankyou.h"
#include "input/actions/gameactiontype.h"
#include "input/actions/gameactionuse.h"
#include "input/actions/locationcontainerwithslotgameactioncontext.h"
#include "input/actions/locationworldmapcoordinatecontext.h"
#include "protobuf/protocol/gameclient_container.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameclient_report.pb.h"
#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/objectrecords.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "shared/norvafilesystemhelper.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace norva::input
{

namespace
{

namespace pb = norva::protobuf::protocol;
using norva::config::EClientOption;

// The resource types the server knows; each is sent as its own number.
constexpr std::array<int32_t, 13> KnownResourceTypes = {0, 1, 2, 10, 20, 21, 30, 40, 50, 60, 70, 71, 72};

// Fills the position and the object identifier of a message about one object.
template <typename TMessage>
TMessage makeObjectMessage(const protocol::TGameActionContextHelper& ContextHelper,
                           const std::shared_ptr<IGameActionContext>& Location,
                           const std::shared_ptr<IGameActionContext>& Object)
{
    TMessage Message;
    ContextHelper.fillObjectPosition(Location, *Message.mutable_object_position());
    ContextHelper.fillObjectIdentifier(Object, *Message.mutable_object_identifier());
    return Message;
}

// Hands the action to Handle as the class T; an action of the right type but of another class
// carries no payload to read and is ignored.
template <typename T>
void actOn(TGenericGameActionHandler& Handler, const std::shared_ptr<IGameAction>& pGameAction,
           void (TGenericGameActionHandler::*Handle)(std::shared_ptr<T>))
{
    if (auto pAction = std::dynamic_pointer_cast<T>(pGameAction))
    {
        (Handler.*Handle)(std::move(pAction));
    }
}

bool anyOptionSet(const config::TClientOptions& Options, std::initializer_list<EClientOption> Ids)
{
    return std::any_of(Ids.begin(), Ids.end(), [&Options](EClientOption Id) { return Options.getBoolOption(Id); });
}

} // namespace

TGenericGameActionHandler::TGenericGameActionHandler(
    std::shared_ptr<norva::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<norva::protocol::TGameActionContextHelper> pContextHelper,
    std::shared_ptr<norva::config::TClientOptions> pClientOptions,
    std::shared_ptr<norva::config::TCharacterConfigurationManager> pCharacterConfigurationManager,
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pContextHelper(std::move(pContextHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TGenericGameActionHandler::~TGenericGameActionHandler() = default;

void TGenericGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
    {
        return;
    }
    switch (pGameAction->getType())
    {
    case GameActionType::Use:
    case GameActionType::Open:
    case GameActionType::OpenInNewWindow:
        actOn<TGameActionUse>(*this, pGameAction, &TGenericGameActionHandler::handleUseAction);
        return;
    case GameActionType::Look:
        actOn<TGameActionLook>(*this, pGameAction, &TGenericGameActionHandler::handleLookAction);
        return;
    case GameActionType::Wrap:
    case GameActionType::Unwrap:
        actOn<TGameActionUse>(*this, pGameAction, &TGenericGameActionHandler::handleWrapAndUnwrapAction);
        return;
    case GameActionType::Rotate:
        actOn<TGameActionRotate>(*this, pGameAction, &TGenericGameActionHandler::handleRotateAction);
        return;
    case GameActionType::ConfigureShowOffSocket:
        actOn<TGameActionConfigureShowOffSocket>(*this, pGameAction,
                                                 &TGenericGameActionHandler::handleConfigureShowOffSocketAction);
        return;
    case GameActionType::TeleportToCoordinate:
        actOn<TGameActionTeleportToCoordinate>(*this, pGameAction,
                                               &TGenericGameActionHandler::handleTeleportToCoordinateAction);
        return;
    case GameActionType::BrowseField:
        actOn<TGameActionBrowseField>(*this, pGameAction, &TGenericGameActionHandler::handleBrowseFieldAction);
        return;
    case GameActionType::MoveUp:
        actOn<TGameActionMoveUp>(*this, pGameAction, &TGenericGameActionHandler::handleMoveUpAction);
        return;
    case GameActionType::QuitGame:
        actOn<TGameActionQuitGame>(*this, pGameAction, &TGenericGameActionHandler::handleQuitGameAction);
        return;
    case GameActionType::ToggleCreatureHudsVisible:
        handleToggleCreatureHudsVisibleGameAction();
        return;
    case GameActionType::ChangeCharacter:
        actOn<TGameActionChangeCharacter>(*this, pGameAction, &TGenericGameActionHandler::handleChangeCharacterAction);
        return;
    case GameActionType::ThankYou:
        actOn<TGameActionThankYou>(*this, pGameAction, &TGenericGameActionHandler::handleThankYouAction);
        return;
    case GameActionType::ToggleDailyRemainingTournamentPlaytimeIndicator:
        handleToggleDailyRemainingTournamentPlaytimeIndicator();
        return;
    case GameActionType::ToggleFullscreen:
        handleToggleFullscreenAction();
        return;
    case GameActionType::SmartClick:
        // The action the smart click stands for goes out unchanged, to every handler.
        if (const auto pSmartClick = std::dynamic_pointer_cast<TGameActionSmartClick>(pGameAction))
        {
            emit publishGameAction(pSmartClick->getGameAction());
        }
        return;
    case GameActionType::RequestResourceBalance:
        actOn<TGameActionRequestResourceBalance>(*this, pGameAction,
                                                 &TGenericGameActionHandler::handleRequestResourceBalanceAction);
        return;
    case GameActionType::SaveTextToFile:
        actOn<TGameActionSaveTextToFile>(*this, pGameAction, &TGenericGameActionHandler::handleSaveTextToFile);
        return;
    case GameActionType::SaveJsonDocumentToFile:
        actOn<TGameActionSaveJsonDocumentToFile>(*this, pGameAction,
                                                 &TGenericGameActionHandler::handleSaveJsonDocumentToFile);
        return;
    case GameActionType::ResetHuntingSession:
        handleResetHuntingSessionAction();
        return;
    default:
        return;
    }
}

void TGenericGameActionHandler::handleLookAction(std::shared_ptr<TGameActionLook> pGameActionLook)
{
    emit sendLook(makeObjectMessage<pb::GameclientMessageLook>(*m_pContextHelper, pGameActionLook->getLocation(),
                                                               pGameActionLook->getObject()));
}

void TGenericGameActionHandler::handleUseAction(std::shared_ptr<TGameActionUse> pGameActionUse)
{
    auto Message = makeObjectMessage<pb::GameclientMessageUseObject>(*m_pContextHelper, pGameActionUse->getLocation(),
                                                                     pGameActionUse->getObject());
    if (pGameActionUse->getType() == GameActionType::Open)
    {
        // The opened container takes the place of the one that holds it; elsewhere window 0.
        const auto& Position = Message.object_position();
        Message.set_container_id(Position.has_container_position() ? Position.container_position().container_id() : 0);
    }
    else if (pGameActionUse->getType() == GameActionType::OpenInNewWindow)
    {
        Message.set_container_id(m_pContainerStorage->getFirstFreeContainerID());
    }
    emit sendUseObject(Message);
}

void TGenericGameActionHandler::handleBrowseFieldAction(std::shared_ptr<TGameActionBrowseField> pBrowseFieldAction)
{
    const auto pField =
        std::dynamic_pointer_cast<TLocationWorldMapCoordinateContext>(pBrowseFieldAction->getLocation());
    if (!pField)
    {
        return;
    }
    pb::GameclientMessageBrowseField Message;
    auto& Coordinate = *Message.mutable_field_coordinate();
    Coordinate.set_x(static_cast<uint32_t>(pField->getCoordinate().getX()));
    Coordinate.set_y(static_cast<uint32_t>(pField->getCoordinate().getY()));
    Coordinate.set_z(static_cast<uint32_t>(pField->getCoordinate().getZ()));
    emit sendBrowseField(Message);
}

void TGenericGameActionHandler::handleMoveUpAction(std::shared_ptr<TGameActionMoveUp> pMoveUpAction)
{
    const auto pSource =
        std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(pMoveUpAction->getLocation());
    if (!pSource)
    {
        return;
    }
    // The whole stack goes to the parent of the container it lies in; the container handler sends it.
    auto pMove =
        std::make_shared<TGameActionMoveObject>(pMoveUpAction->getLocation(), pMoveUpAction->getObject(), uint8_t{255});
    pMove->setDestination(std::make_shared<TLocationContainerWithSlotGameActionContext>(
        pSource->getContainerID(), TLocationContainerWithSlotGameActionContext::ParentContainerSlot));
    emit publishGameAction(std::move(pMove));
}

void TGenericGameActionHandler::handleWrapAndUnwrapAction(std::shared_ptr<TGameActionUse> pAction)
{
    emit sendToggleWrapState(makeObjectMessage<pb::GameclientMessageToggleWrapState>(
        *m_pContextHelper, pAction->getLocation(), pAction->getObject()));
}

void TGenericGameActionHandler::handleConfigureShowOffSocketAction(
    std::shared_ptr<TGameActionConfigureShowOffSocket> pConfigureShowOffSocketAction)
{
    emit sendConfigureShowOffSocket(makeObjectMessage<pb::GameclientMessageConfigureShowOffSocket>(
        *m_pContextHelper, pConfigureShowOffSocketAction->getLocation(), pConfigureShowOffSocketAction->getObject()));
}

void TGenericGameActionHandler::handleRotateAction(std::shared_ptr<TGameActionRotate> pRotateAction)
{
    emit sendTurnObject(makeObjectMessage<pb::GameclientMessageTurnObject>(
        *m_pContextHelper, pRotateAction->getLocation(), pRotateAction->getObject()));
}

void TGenericGameActionHandler::handleQuitGameAction(std::shared_ptr<TGameActionQuitGame>)
{
    emit sendQuitGame(pb::GameclientMessageQuitGame());
}

void TGenericGameActionHandler::handleChangeCharacterAction(std::shared_ptr<TGameActionChangeCharacter>)
{
    emit showCharacterSelectionDialog();
}

void TGenericGameActionHandler::handleThankYouAction(std::shared_ptr<TGameActionThankYou> pThankYouAction)
{
    pb::GameclientMessageThankYou Message;
    Message.set_statement_id(pThankYouAction->getStatementID());
    emit sendThankYou(Message);
    //: Shown in the chat and beneath the map after the player thanked someone for a statement.
    const QString Text = qtTrId("thank_you_for_your_feedback");
    const QColor Color = chat::getColorForChatMessageMode(chat::EChatmessageMode::Status);
    emit publishGameAction(
        std::make_shared<TGameActionAddTextMessage>(GameActionType::AddTextMessageToConsole, Text, Color));
    emit publishGameAction(
        std::make_shared<TGameActionAddTextMessage>(GameActionType::AddTextMessageToMapWindow, Text, Color));
}

void TGenericGameActionHandler::handleToggleFullscreenAction()
{
    config::TClientWindowOptions Options = m_pClientOptions->getClientWindowOptions();
    Options.isBorderless = !Options.isBorderless;
    m_pClientOptions->setClientWindowOptions(Options);
}

void TGenericGameActionHandler::handleRequestResourceBalanceAction(
    std::shared_ptr<TGameActionRequestResourceBalance> pRequestResourceBalanceAction)
{
    const int32_t ResourceType = pRequestResourceBalanceAction->getResourceType();
    if (std::find(KnownResourceTypes.begin(), KnownResourceTypes.end(), ResourceType) == KnownResourceTypes.end())
    {
        throw std::runtime_error("unhandled enum value");
    }
    pb::GameclientMessageRequestResourceBalance Message;
    Message.set_resource_type(static_cast<pb::RESOURCE>(ResourceType));
    emit sendRequestResourceBalance(Message);
}

void TGenericGameActionHandler::handleTeleportToCoordinateAction(
    std::shared_ptr<TGameActionTeleportToCoordinate> pTeleportToCoordinateGameAction)
{
    const auto& Coordinate = pTeleportToCoordinateGameAction->getCoordinate();
    pb::GameclientMessageTeleport Message;
    auto& Destination = *Message.mutable_destination_coordinate();
    Destination.set_x(static_cast<uint32_t>(Coordinate.getX()));
    Destination.set_y(static_cast<uint32_t>(Coordinate.getY()));
    Destination.set_z(static_cast<uint32_t>(Coordinate.getZ()));
    emit sendTeleport(Message);
}

void TGenericGameActionHandler::handleToggleCreatureHudsVisibleGameAction()
{
    config::TClientOptions& Options = *m_pClientOptions;
    const bool PlayerItems = anyOptionSet(Options, {EClientOption::playerShowName, EClientOption::playerShowHealth,
                                                    EClientOption::playerShowMana, EClientOption::playerShowMarks});
    const bool CreatureItems =
        anyOptionSet(Options, {EClientOption::creatureShowName, EClientOption::creatureShowHealth,
                               EClientOption::creatureShowMarks, EClientOption::creatueShowNpcIcon});
    const bool PlayerHud = Options.getBoolOption(EClientOption::playerHudEnabled);
    const bool CreatureHud = Options.getBoolOption(EClientOption::creatureHudEnabled);
    if (PlayerItems && CreatureItems)
    {
        // Both, creatures only, player only, none, and round again.
        if (PlayerHud)
        {
            Options.setBoolOption(EClientOption::playerHudEnabled, false);
        }
        else if (CreatureHud)
        {
            Options.setBoolOption(EClientOption::playerHudEnabled, true);
            Options.setBoolOption(EClientOption::creatureHudEnabled, false);
        }
        else
        {
            Options.setBoolOption(EClientOption::playerHudEnabled, true);
            Options.setBoolOption(EClientOption::creatureHudEnabled, true);
        }
    }
    else if (PlayerItems)
    {
        Options.setBoolOption(EClientOption::playerHudEnabled, !PlayerHud);
    }
    else if (CreatureItems)
    {
        Options.setBoolOption(EClientOption::creatureHudEnabled, !CreatureHud);
    }
}

void TGenericGameActionHandler::handleToggleDailyRemainingTournamentPlaytimeIndicator()
{
    const auto Option = EClientOption::showDailyRemainingTournamentPlaytimeIndicator;
    m_pClientOptions->setBoolOption(Option, !m_pClientOptions->getBoolOption(Option));
}

void TGenericGameActionHandler::handleSaveTextToFile(std::shared_ptr<TGameActionSaveTextToFile> pGameAction)
{
    saveAndReport(*pGameAction,
                  [&] { m_pFileSystemHelper->saveTextToFile(pGameAction->getText(), pGameAction->getFilePath()); });
}

void TGenericGameActionHandler::handleSaveJsonDocumentToFile(
    std::shared_ptr<TGameActionSaveJsonDocumentToFile> pGameAction)
{
    saveAndReport(*pGameAction,
                  [&] { m_pFileSystemHelper->writeJsonFile(pGameAction->getFilePath(), pGameAction->getDocument()); });
}

void TGenericGameActionHandler::saveAndReport(const TGameActionSaveToFile& Action, const std::function<void()>& Write)
{
    try
    {
        if (!m_pFileSystemHelper)
        {
            throw std::runtime_error("No file system.");
        }
        Write();
    }
    catch (const std::exception& Error)
    {
        // Only a file that was written is reported as saved.
        const QString Reason = QString::fromLocal8Bit(Error.what());
        qWarning().noquote() << QStringLiteral("Could not save '%1': %2").arg(Action.getFilePath(), Reason);
        if (!Action.getFailedText().isEmpty())
        {
            emit publishGameAction(
                std::make_shared<TGameActionAddTextMessage>(Action.getFailedText().arg(Action.getFilePath(), Reason)));
        }
        return;
    }
    if (Action.getSavedReport())
    {
        emit publishGameAction(Action.getSavedReport());
    }
}

void TGenericGameActionHandler::setHuntingSessionReset(std::function<void()> Reset)
{
    m_ResetHuntingSession = std::move(Reset);
}

void TGenericGameActionHandler::handleResetHuntingSessionAction()
{
    if (m_ResetHuntingSession)
    {
        m_ResetHuntingSession();
    }
}

} // namespace norva::input

#include "moc_genericgameactionhandler.cpp"
