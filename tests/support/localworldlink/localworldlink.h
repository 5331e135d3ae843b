#pragma once

#include "appearances/specialappearancesforprotocolparsing.h"
#include "authentication/gameserverlogin/authenticationandencryptioninfo.h"
#include "authentication/gameserverlogin/gameserverloginprocesscontroller.h"
#include "authentication/gameserverlogin/loginprotocolmessagehandler.h"
#include "config/clientoptions.h"
#include "client/session/gameservernetworkpipeline.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "protocol/protocolmessagequeue.h"
#include "shared/clockservice.h"

#include <QStringList>
#include <QTimer>

#include <memory>

namespace norva::test
{

class TLocalWorldServer;

// The id sets of the generated appearances, whose things lie on the local world's map: stackable
// coins, the vial, the containers, the pedestal and the war axe.
norva::appearances::TSpecialAppearancesForProtocolParsing generatedSpecialAppearances();

// The client's end of a link to the local world's server, made of the parts the live session makes
// for its connection and wired as it wires them: the message queue, the network pipeline for the
// program's local world key, the login handler both ways, the network quality handler, the login
// controller and the session's 50 ms housekeeping. Tests add their own listeners to the queue.
class TLocalWorldClientLink
{
public:
    TLocalWorldClientLink();
    virtual ~TLocalWorldClientLink();

    // Makes and wires the pipeline and the login controller, and starts the housekeeping.
    void buildPipeline();
    // Waits until the server accepted the login and the pending state began.
    bool loggedIn();
    // Logs CharacterName of the test account (TLocalWorldAccount) in to Server's world over
    // loopback, its second link to UnprotectedAddress, waits for the login and asks to enter the
    // world; false when the login did not succeed. The pipeline must be built.
    bool signIn(const TLocalWorldServer& Server, const QString& CharacterName,
                const QString& UnprotectedAddress = QStringLiteral("127.0.0.1"));

    std::shared_ptr<::shared::TClockService> clock;
    std::shared_ptr<norva::config::TClientOptions> options;
    std::shared_ptr<norva::protocol::TProtocolMessageQueue> queue;
    std::shared_ptr<norva::authentication::TAuthenticationAndEncryptionInfo> info;
    std::shared_ptr<norva::authentication::TLoginProtocolMessageHandler> loginHandler;
    std::shared_ptr<norva::network::TNetworkQualityProtocolMessageHandler> networkQuality;
    std::unique_ptr<norva::client::TGameserverNetworkPipeline> pipeline;
    std::unique_ptr<norva::authentication::TGameserverLoginProcessController> controller;
    QTimer housekeeping;
    int pendingStates = 0;
    QStringList connectionErrors;
};

} // namespace norva::test
