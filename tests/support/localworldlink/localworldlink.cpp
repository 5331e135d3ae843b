#include "support/localworldlink/localworldlink.h"

#include "authentication/types/gameserverloginrequestdata.h"
#include "network/gameserverdualconnection.h"
#include "shared/hashhelper.h"
#include "support/assetgen/assetgenerator.h"
#include "support/clientprocess.h"
#include "support/gameserver/localworld/localworldrsakey.h"
#include "support/gameserver/localworld/localworldserver.h"
#include "support/gameserver/testgameserver.h"
#include "support/localworldaccount.h"

#include "protobuf/protocol/gameclient_session.pb.h"
#include "protobuf/protocol/gameserver_session.pb.h"

namespace norva::test
{

namespace pb = norva::protobuf::protocol;
using norva::authentication::TLoginProtocolMessageHandler;
using norva::protocol::TProtocolMessageQueue;

norva::appearances::TSpecialAppearancesForProtocolParsing generatedSpecialAppearances()
{
    namespace ids = norva::test::assetgen::ids;
    return norva::appearances::TSpecialAppearancesForProtocolParsing(
        {ids::GoldCoin, ids::PlatinumCoin, ids::CrystalCoin}, {ids::Vial},
        {ids::Backpack, ids::SmallBag, ids::StoreInbox, ids::Locker, ids::SlimeCorpse}, {ids::Pedestal},
        {ids::Axe, ids::WarHammer});
}

TLocalWorldClientLink::TLocalWorldClientLink()
    : clock(std::make_shared<::shared::TClockService>())
    , options(std::make_shared<norva::config::TClientOptions>())
    , queue(std::make_shared<TProtocolMessageQueue>(nullptr))
    , info(std::make_shared<norva::authentication::TAuthenticationAndEncryptionInfo>())
    , loginHandler(
          std::make_shared<TLoginProtocolMessageHandler>(info, TLoginProtocolMessageHandler::CLIENT_TYPE_LINUX))
    , networkQuality(std::make_shared<norva::network::TNetworkQualityProtocolMessageHandler>(clock))
{
}

TLocalWorldClientLink::~TLocalWorldClientLink() = default;

void TLocalWorldClientLink::buildPipeline()
{
    pipeline = std::make_unique<norva::client::TGameserverNetworkPipeline>(
        clock, options, queue, generatedSpecialAppearances(), info->getXteaHelper(),
        QByteArray::fromHex(TLocalWorldRsaKey::forThisProgram().getModulusHex().toLatin1()));
    pipeline->connectPipeline(networkQuality);

    TLoginProtocolMessageHandler* handler = loginHandler.get();
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage, handler,
                     &TLoginProtocolMessageHandler::handleAnyMessage);
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedLoginErrorMessage, handler,
                     &TLoginProtocolMessageHandler::handleLoginErrorMessage);
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedLoginSuccessMessage, handler,
                     &TLoginProtocolMessageHandler::handleLoginSuccessMessage);
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedReadyForSecondaryConnectionMessage, handler,
                     &TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage);
    QObject::connect(handler, &TLoginProtocolMessageHandler::sendLoginMessage, queue.get(),
                     &TProtocolMessageQueue::sendLogin);
    QObject::connect(handler, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage, queue.get(),
                     &TProtocolMessageQueue::sendSecondaryLogin);
    QObject::connect(handler, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection,
                     pipeline->getDualConnection().get(),
                     &norva::network::TGameserverDualConnection::onReadyForSecondaryConnection);

    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPendingStateEnteredMessage,
                     [this](const pb::GameserverMessagePendingStateEntered&) { ++pendingStates; });
    QObject::connect(pipeline.get(), &norva::client::TGameserverNetworkPipeline::connectionError,
                     [this](const QString& Text) { connectionErrors << Text; });

    controller = std::make_unique<norva::authentication::TGameserverLoginProcessController>(
        pipeline->getDualConnection(), info, std::make_shared<::shared::THashHelper>());

    QObject::connect(&housekeeping, &QTimer::timeout,
                     [this]
                     {
                         pipeline->getDualConnection()->processPendingData();
                         pipeline->getDualConnection()->checkForStateChange();
                     });
    housekeeping.start(50);
}

bool TLocalWorldClientLink::loggedIn()
{
    return norva::test::waitWithEvents([this] { return loginHandler->isLoginSuccessful() && pendingStates > 0; });
}

bool TLocalWorldClientLink::signIn(const TLocalWorldServer& Server, const QString& CharacterName,
                                   const QString& UnprotectedAddress)
{
    const TLocalWorldDescription& World = Server.getWorld();
    norva::authentication::TGameserverLoginRequestData Request;
    Request.email = TLocalWorldAccount::testEMail();
    Request.password = TLocalWorldAccount::testPassword();
    // A world that checks no session key takes the account's.
    Request.sessionKey = World.sessionKey.isEmpty() ? TLocalWorldAccount::testSessionKey() : World.sessionKey;
    Request.character.characterName = CharacterName;
    Request.character.worldName = World.worldName;
    Request.character.protectedAddress = QStringLiteral("127.0.0.1");
    Request.character.protectedPort = Server.getPort();
    Request.character.unprotectedAddress = UnprotectedAddress;
    Request.character.unprotectedPort = Server.getPort();
    Request.appearancesVersion = 1301;
    controller->connectToGameserver(Request);
    if (!loggedIn())
    {
        return false;
    }
    queue->sendEnterWorld(pb::GameclientMessageEnterWorld());
    return true;
}

} // namespace norva::test
