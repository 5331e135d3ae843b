#pragma once

#include "client/clientmoduletable.h"
#include "contracts/module/clientserviceregistry.h"
#include "shared/clockservice.h"
#include "sprites/spritesheetid.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace norva::shared
{
class TNorvaFileSystemHelper;
}
namespace norva::config
{
class TClientOptions;
class TNorvaConfig;
} // namespace norva::config
namespace norva::assets
{
class TAssetManager;
}
namespace norva::appearances
{
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace norva::appearances
namespace norva::minimap
{
class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace norva::minimap
namespace norva::game
{
class TGameActionRouter;
class TTraderStorage;
} // namespace norva::game
namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}

namespace norva::client
{

class TClientModules;

// The long-lived service locator of the client: creates, owns and hands out every service that
// outlives a game session. Construction only stores what it is given and makes the feature
// modules; the services come from a fixed sequence of virtual init steps, each of which runs its
// rows of the module table (client/clientmoduletable.cpp), and the two steps that need the main
// window run when the window is handed over. GUI thread only.
class TGameClientBase : public QObject
{
    Q_OBJECT

public:
    TGameClientBase(QQmlEngine* pQmlEngine,
                    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pNorvaFileSystemHelper,
                    std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                    std::shared_ptr<norva::config::TNorvaConfig> pConfig);
    ~TGameClientBase() override;

    // A service a module made, or null before its step ran.
    template <typename T>
    std::shared_ptr<T> findService() const
    {
        return m_Services.find<T>();
    }

    virtual void init();
    virtual void initQmlHelpers();
    virtual void initCoreServices();
    virtual void initMinimap();
    virtual void initSpriteResolver();
    virtual void initSpriteTextureProvider();
    virtual void initAssets();
    virtual void initAppearanceInstances();
    virtual void initGameActionRouting();
    // Stores the window; with a window, runs the window-dependent steps and announces it.
    virtual void setMainWindow(QQuickWindow* pMainWindow);
    virtual QQuickWindow* getMainWindow() const;

    // Each throws std::logic_error "<member> was not initialized yet" while its member is null.
    std::shared_ptr<norva::assets::TAssetManager> getAssetManager() const;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> getNorvaFileSystemHelper() const;
    std::shared_ptr<norva::appearances::TAppearancesManager> getAppearancesManager() const;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const;
    std::shared_ptr<norva::game::TTraderStorage> getTraderStorage() const;
    std::shared_ptr<norva::minimap::TMinimapTileStorage> getMinimapTileStorage() const;
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> getMinimapMarkerStorage() const;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const;
    std::shared_ptr<norva::minimap::TMinimapDiskIO> getMinimapTileDiskIO() const;
    std::shared_ptr<norva::game::TGameActionRouter> getGameActionRouter() const;

    std::shared_ptr<norva::config::TNorvaConfig> getConfig() const { return m_pConfig; }
    std::shared_ptr<norva::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

    // The value highlighted sprites are drawn with; swings between 0.375 and 0.6.
    static float computeHighlightPulse(::shared::TMilliseconds Timestamp);

signals:
    void initialized();
    void mainWindowInitialized();

public slots:
    virtual void onSpritesheetUncompressFailed(norva::sprites::TSpritesheetID SpritesheetID);
    virtual void onAssetsComplete();
    virtual void onAssetsError();
    // Once per frame, with the predicted presentation time of the frame in milliseconds.
    virtual void onUpdateWithTimestamp(const ::shared::TMilliseconds& Timestamp);

protected:
    // The modules first (with them their timers), then the services, the newest first. A derived
    // client calls it from its own destructor, so that what the modules and services signal while
    // they go still finds the whole client; later calls do nothing.
    void releaseModulesAndServices();

    // Runs the module table's rows of Step.
    void runClientModuleStep(EClientStep Step);
    // Runs the saving rows of the module table: every module starts writing, then each waits.
    void saveClientModuleServices();

    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickWindow* m_pMainWindow = nullptr;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pNorvaFileSystemHelper;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::config::TNorvaConfig> m_pConfig;
    // Every service the modules create; released, the newest first, after the modules.
    contracts::TClientServiceRegistry m_Services;
    std::unique_ptr<TClientModules> m_pModules;
};

} // namespace norva::client
