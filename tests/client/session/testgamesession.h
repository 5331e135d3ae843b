#pragma once

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "cyclopedia/itempricestorage.h"
#include "client/session/gamesessionbase.h"
#include "shared/clipboardhelper.h"
#include "shared/clockservice.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/norvaclipboardhelper.h"
#include "shared/norvafilesystemhelper.h"
#include "shared/norvaurltools.h"

#include <QDir>
#include <QStringList>

#include <memory>

namespace norva::test
{

// A session kind for tests: it runs the creation steps in the replay kinds' order and records
// the client's calls and the per-frame hook.
class TTestGameSession : public norva::client::TGameSessionBase
{
public:
    using TGameSessionBase::getParts;
    using TGameSessionBase::TGameSessionBase;

    void start(const std::shared_ptr<norva::game::TGameSessionMetaInfo>& pMetaInfo) override
    {
        TGameSessionBase::start(pMetaInfo);
        createStorages(pMetaInfo);
        createProtocolMessageHandlers();
        createRenderProviders();
        createGameActionHandlers();
        connectProtocolMessageHandlers();
        connectGameActionHandlers();
    }
    void activate() override { log.append(QStringLiteral("activate")); }
    void stop() override { log.append(QStringLiteral("stop")); }
    void tick() override { ++ticks; }
    void prepareNextFrameHook() override { log.append(QStringLiteral("hook %1").arg(getPreparedFrameCount())); }
    void wakeUpMovementIntentHandler() override { log.append(QStringLiteral("wake")); }

    QStringList log;
    int ticks = 0;
};

// The client's services a session is made from, on a folder of the test's.
struct TGameSessionServices
{
    explicit TGameSessionServices(const QDir& BaseDirectory)
        : pFileSystemHelper(std::make_shared<norva::shared::TNorvaFileSystemHelper>(
              BaseDirectory, std::make_shared<::shared::TFileSystemHelper>()))
        , pAppearancesManager(std::make_shared<norva::appearances::TAppearancesManager>())
        , pInstanceFactory(std::make_shared<norva::appearances::TAppearanceInstanceFactory>(pAppearancesManager))
        , pClientOptions(std::make_shared<norva::config::TClientOptions>(pFileSystemHelper))
        , pUrlTools(std::make_shared<norva::shared::TNorvaUrlTools>())
        , pClipboardHelper(std::make_shared<norva::shared::TNorvaClipboardHelper>(
              std::make_shared<::shared::TClipboardHelper>(), pUrlTools))
        , pClock(std::make_shared<::shared::TClockService>())
        , pItemPrices(std::make_shared<norva::cyclopedia::TItemPriceStorage>(pAppearancesManager, nullptr))
    {
    }

    std::shared_ptr<TTestGameSession> makeSession() const
    {
        return std::make_shared<TTestGameSession>(pFileSystemHelper, pAppearancesManager, pInstanceFactory,
                                                  pClientOptions, pClipboardHelper, pUrlTools, pClock, pItemPrices);
    }

    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper;
    std::shared_ptr<norva::appearances::TAppearancesManager> pAppearancesManager;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> pInstanceFactory;
    std::shared_ptr<norva::config::TClientOptions> pClientOptions;
    std::shared_ptr<norva::shared::TNorvaUrlTools> pUrlTools;
    std::shared_ptr<norva::shared::TNorvaClipboardHelper> pClipboardHelper;
    std::shared_ptr<::shared::TClockService> pClock;
    std::shared_ptr<norva::cyclopedia::TItemPriceStorage> pItemPrices;
};

} // namespace norva::test
