#include "client/gamesessionkinds.h"

#include "client/gameclient.h"
#include "client/gamesessionprogresslog.h"
#include "config/characterconfiguration/characterconfigurationmanager.h"
#include "config/norvaconfig.h"
#include "game/gameservergamesessionmetainfo.h"
#include "game/gamesessionmetainfo.h"
#include "client/session/gameservergamesession.h"
#include "client/session/sessiondumpgamesession.h"
#include "client/session/tutorialsessiondumpgamesession.h"
#include "protocol/protocolmessagequeue.h"

#include <QDebug>
#include <QPointer>

#include <exception>

namespace norva::client
{

namespace
{

// A live session that cannot start: connecting is over, the character list returns and the
// player reads why in an error dialog that stays over it; the client keeps running without a
// session.
void reportGameserverSessionStartFailure(TGameClient& Client, const QString& Text)
{
    Client.onGameSessionLoginError(Text);
    Client.onShowCharacterSelectionDialogRequested();
    emit Client.showErrorAsPopupAndCriticalLog(Text);
}

// A live session: made from the client's services, started, its way into the world logged, made
// current with the client's slots connected, then its connections are opened and it is activated.
// Without a usable game server key, or when the start fails, no session is made current.
void startGameserverGameSession(TGameClient& Client,
                                const std::shared_ptr<norva::game::TGameSessionMetaInfo>& pMetaInfo)
{
    const auto pLive = std::dynamic_pointer_cast<norva::game::TGameserverGameSessionMetaInfo>(pMetaInfo);
    if (pLive && pLive->gameserverRsaPublicKey.isEmpty())
    {
        reportGameserverSessionStartFailure(
            Client, qtTrId("connecting_gameserver_key_unusable")
                        .arg(norva::config::TNorvaConfig::getGameserverRsaPublicKeySettingName()));
        return;
    }
    auto pSession = std::make_shared<norva::client::TGameserverGameSession>(
        Client.getNorvaFileSystemHelper(), Client.getAppearancesManager(), Client.getAppearanceInstanceFactory(),
        Client.getClientOptions(), Client.getNorvaClipboardHelper(), Client.getUrlTools(), Client.getClockService(),
        Client.getItemPriceStorage());
    try
    {
        pSession->start(pMetaInfo);
    }
    catch (const std::exception& Error)
    {
        qWarning() << "The game session cannot start:" << Error.what();
        reportGameserverSessionStartFailure(
            Client, qtTrId("connecting_session_start_failed")
                        .arg(norva::config::TNorvaConfig::getGameserverRsaPublicKeySettingName()));
        return;
    }
    logGameSessionProgress(*pSession, *pSession->getProtocolMessageQueue());
    Client.setCurrentGameSession(pSession);
    QObject::connect(pSession.get(), &norva::game::IGameSession::gameLoginAdviceMessage, &Client,
                     &TGameClient::onGameSessionLoginAdvice);
    QObject::connect(pSession.get(), &norva::game::IGameSession::gameLoginErrorMessage, &Client,
                     &TGameClient::onGameSessionLoginError);
    // A connection that ends in an error ends connecting too: the error's message replaces the
    // connecting box at once, not when the session is torn down later.
    QObject::connect(pSession.get(), &norva::game::IGameSession::connectionError, &Client,
                     &TGameClient::onGameSessionLoginError);
    QObject::connect(pSession.get(), &norva::game::IGameSession::startTargetSelection, &Client,
                     &TGameClient::onStartTargetSelection);
    QObject::connect(pSession.get(), &norva::game::IGameSession::showCharacterSelectionDialog, &Client,
                     &TGameClient::onShowCharacterSelectionDialogRequested);
    // The character's settings are saved as the session ends, over the start screen: what could
    // not be saved is shown as the client's errors are.
    if (const auto pCharacterConfiguration = pSession->getCharacterConfigurationManager())
    {
        pCharacterConfiguration->setSaveFailureReporter(
            [pClient = QPointer<TGameClient>(&Client)](const QString& Text)
            {
                if (pClient)
                {
                    emit pClient->showErrorAsPopupAndCriticalLog(Text);
                }
            });
    }
    pSession->startGameserverLogin();
    pSession->activate();
}

// A replay: made from the client's services, started (nothing loads yet), its way logged, made
// current with the client's slots connected, then activated, which starts the download. A replay
// that cannot start is told as the client's errors are.
void startSessiondumpGameSession(TGameClient& Client,
                                 const std::shared_ptr<norva::game::TGameSessionMetaInfo>& pMetaInfo)
{
    auto pSession = std::make_shared<norva::client::TSessiondumpGameSession>(
        Client.getNorvaFileSystemHelper(), Client.getAppearancesManager(), Client.getAppearanceInstanceFactory(),
        Client.getClientOptions(), Client.getNorvaClipboardHelper(), Client.getUrlTools(), Client.getClockService(),
        Client.getItemPriceStorage());
    try
    {
        pSession->start(pMetaInfo);
    }
    catch (const std::exception& Error)
    {
        // A recording that is not there: the player reads why (the error's log line says it too),
        // no session is made current.
        emit Client.showErrorAsPopupAndCriticalLog(QString::fromUtf8(Error.what()));
        return;
    }
    logGameSessionProgress(*pSession, *pSession->getProtocolMessageQueue());
    Client.setCurrentGameSession(pSession);
    pSession->activate();
}

// The tutorial: like a replay, but its hints are fetched while it starts. A tutorial that cannot
// start (hints missing or invalid) is dropped and the queued live session follows at once.
void startTutorialSessiondumpGameSession(TGameClient& Client,
                                         const std::shared_ptr<norva::game::TGameSessionMetaInfo>& pMetaInfo)
{
    auto pSession = std::make_shared<norva::client::TTutorialSessiondumpGameSession>(
        Client.getNorvaFileSystemHelper(), Client.getAppearancesManager(), Client.getAppearanceInstanceFactory(),
        Client.getClientOptions(), Client.getNorvaClipboardHelper(), Client.getUrlTools(), Client.getClockService(),
        Client.getItemPriceStorage());
    try
    {
        pSession->start(pMetaInfo);
    }
    catch (const std::exception& Error)
    {
        qWarning() << "The tutorial cannot start and is skipped:" << Error.what();
        Client.autoconnectNextGameSessionInQueue();
        return;
    }
    qInfo() << "Playing the tutorial";
    logGameSessionProgress(*pSession, *pSession->getProtocolMessageQueue(),
                           EPlayerCreatureLogging::WhenNamedByPlayerData);
    Client.setCurrentGameSession(pSession);
    pSession->activate();
}

} // namespace

const std::vector<TGameSessionKindRow>& getGameSessionKindTable()
{
    // A kind's row names its starter (kind 0 the live game-server session, 1 the replay, 2 the
    // tutorial replay); a kind without a row has no session class in this client.
    static const std::vector<TGameSessionKindRow> Table = {
        {norva::game::TGameSessionMetaInfo::Gameserver, &startGameserverGameSession},
        {norva::game::TGameSessionMetaInfo::Sessiondump, &startSessiondumpGameSession},
        {norva::game::TGameSessionMetaInfo::TutorialSessiondump, &startTutorialSessiondumpGameSession},
    };
    return Table;
}

} // namespace norva::client
