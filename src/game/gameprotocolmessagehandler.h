#pragma once

#include "contracts/types/inspectobjectdata.h"
#include "game/outfitmemorialdata.h"
#include "game/types/deathtype.h"
#include "game/types/inspectionlistwindow.h"
#include "game/types/sessionendinformation.h"
#include "game/types/worldtournamenttype.h"
#include "game/types/worldtype.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared
{
class IClockService;
}

namespace norva::appearances
{
class TAppearanceInstanceFactory;
}

namespace norva::creatures
{
class TCreatureMovementSpeedCalculator;
}

namespace norva::input
{
class IGameActionContext;
}

namespace norva::protobuf::protocol
{
class GameserverMessageLoginSuccess;
class GameserverMessageSessionEndInformation;
class GameserverMessageSessionDumpStart;
class GameserverMessagePendingStateEntered;
class GameserverMessageDead;
class GameserverMessageInspectionList;
class GameserverMessageOutfitMemorial;
class GameclientMessageEnterWorld;
class GameclientMessageInspectObject;
} // namespace norva::protobuf::protocol

namespace norva::game
{

// The session's handler of the messages about the game session as a whole: the login's world
// settings and the server's movement-speed formula, the pending state and entering the world, death, the end of the
// session, inspection lists and the outfit memorial. It turns them into signals for the session and into requests for
// the death, inspection and outfit memorial dialogs, and sends the enter-world and inspect-object
// messages.
//
// After a death the client stays in the pending state until the death dialog calls
// emitSendEnterWorldMessage; on every other pending state it enters the world at once.
//
// A slot that meets a value it cannot convert throws and handles nothing more of that message;
// what it emitted before stays emitted. The error leaves the slot towards the code that delivered
// the message (on a live connection the packet processing, which ends the connection). GUI thread
// only.
class TGameProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TGameProtocolMessageHandler(
        std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TGameProtocolMessageHandler() override;

    // Asks the server for the inspection data of the object at the context's position.
    virtual void requestInspectObject(const std::shared_ptr<norva::input::IGameActionContext>& Context);

signals:
    void sendEnterWorldMessage(const norva::protobuf::protocol::GameclientMessageEnterWorld& EnterWorldMessage);
    void sendInspectObject(const norva::protobuf::protocol::GameclientMessageInspectObject& InspectObjectMessage);
    void loginSuccess();
    void sessionEndInformation(norva::game::ESessionEndInformation Reason);
    void requestOpenDeathDialog(norva::game::EDeathType DeathType, norva::game::TFairFightFactor FairFightFactor,
                                bool ApplicableForSubsequentBlessing);
    void deadMessage();
    void settingHintsFromServer(bool CanChangePvPFrameSetting);
    void worldTypeReceived(norva::game::EWorldType WorldType);
    void worldTournamentTypeRecieved(norva::game::EWorldTournamentType TournamentType);
    void canReportBugsSettingReceived(bool CanReportBugs);
    void inspectObjectDataReceived(std::vector<norva::contracts::TInspectObjectData> InspectObjectList,
                                   norva::game::EInspectionListWindow ClientWindow);
    void requestOpenInspectPlayerDialog(std::vector<norva::contracts::TInspectObjectData> InspectObjectList);
    void requestOpenOutfitMemorialDialog(norva::game::TOutfitMemorialData OutfitMemorialData);

public slots:
    // Gives the speed calculator the server's speed formula and beat, then emits, in this order,
    // the PvP frame hint, the bug-report permission, the world type, the tournament type and
    // loginSuccess. A world type outside 0..4 throws after the first two, a tournament type
    // outside 0..2 ("EWorldTournamentType %1 couldn't be converted") before its own signal.
    virtual void
    handleLoginSuccessMessage(const norva::protobuf::protocol::GameserverMessageLoginSuccess& LoginSuccessMessage);
    // A reason outside the known ones emits nothing.
    virtual void handleSessionEndInformationMessage(
        const norva::protobuf::protocol::GameserverMessageSessionEndInformation& Message);
    // A recorded session's start carries the speed formula and beat as a login does.
    virtual void handleSessionDumpStartMessage(
        const norva::protobuf::protocol::GameserverMessageSessionDumpStart& SessionDumpStartMessage);
    virtual void handlePendingStateEnteredMessage(
        const norva::protobuf::protocol::GameserverMessagePendingStateEntered& PendingStateEnteredMessage);
    virtual void handleDeadMessage(const norva::protobuf::protocol::GameserverMessageDead& DeadMessage);
    // A list whose entry names an inventory slot outside 1..13 emits nothing.
    virtual void handleInspectionListMessage(
        const norva::protobuf::protocol::GameserverMessageInspectionList& InspectionListMessage);
    virtual void handleOutfitMemorialMessage(
        const norva::protobuf::protocol::GameserverMessageOutfitMemorial& OutfitMemorialMessage);
    // Enters the world, and lets later pending states do so by themselves again.
    virtual void emitSendEnterWorldMessage();

private:
    void processLoginSuccess(const norva::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    void processInspectionList(const norva::protobuf::protocol::GameserverMessageInspectionList& Message);

    template <typename TMessage>
    void setSpeedFormula(const TMessage& Message);

    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
    bool m_EnterWorldOnPendingState = true;
};

} // namespace norva::game
