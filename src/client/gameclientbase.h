#pragma once

#include "shared/clockservice.h"
#include "sprites/spritesheetid.h"

#include <QObject>
#include <QTimer>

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
class TAssetAsyncLoader;
class TAssetFileSystemHelper;
class TAssetHandler;
class TAssetManager;
} // namespace norva::assets
namespace norva::appearances
{
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace norva::appearances
namespace norva::sprites
{
class TResourceSpritesManager;
class TSpriteResolver;
class TSpritesheetManager;
} // namespace norva::sprites
namespace norva::renderer
{
class TSpriteTextureProvider;
}
namespace norva::minimap
{
class TMinimapDiskIO;
class TMinimapManager;
class TMinimapMarkerStorage;
class TMinimapTileManager;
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
namespace norva::gamewindow
{
class TStoreAndResourceBalanceHelperController;
}
namespace norva::qmlcomponents
{
class TAppearanceTypeHelperQmlService;
}

namespace norva::client
{

// The long-lived service locator of the client: creates, owns and hands out every service that
// outlives a game session. Construction only stores what it is given; the services come from a
// fixed sequence of virtual init steps, and the two steps that need the main window run when
// the window is handed over. GUI thread only.
class TGameClientBase : public QObject
{
    Q_OBJECT

public:
    TGameClientBase(QQmlEngine* pQmlEngine,
                    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pNorvaFileSystemHelper,
                    std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                    std::shared_ptr<norva::config::TNorvaConfig> pConfig);
    ~TGameClientBase() override;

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
    QQmlEngine* m_pQmlEngine = nullptr;
    QQuickWindow* m_pMainWindow = nullptr;
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pNorvaFileSystemHelper;
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<norva::config::TNorvaConfig> m_pConfig;
    std::shared_ptr<norva::assets::TAssetAsyncLoader> m_pAssetAsyncLoader;
    std::shared_ptr<norva::assets::TAssetManager> m_pAssetManager;
    std::shared_ptr<norva::assets::TAssetFileSystemHelper> m_pAssetFileSystemHelper;
    std::shared_ptr<norva::assets::TAssetHandler> m_pAssetHandler;
    std::shared_ptr<norva::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<norva::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<norva::game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<norva::minimap::TMinimapDiskIO> m_pMinimapTileDiskIO;
    std::shared_ptr<norva::minimap::TMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<norva::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<norva::minimap::TMinimapManager> m_pMinimapManager;
    // Fills the minimap sprites from a disk I/O object of its own, apart from m_pMinimapTileDiskIO.
    std::shared_ptr<norva::minimap::TMinimapTileManager> m_pMinimapTileManager;
    std::shared_ptr<norva::sprites::TSpriteResolver> m_pSpriteResolver;
    std::shared_ptr<norva::renderer::TSpriteTextureProvider> m_pSpriteTextureProvider;
    std::shared_ptr<norva::sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<norva::sprites::TResourceSpritesManager> m_pResourceSpritesManager;
    std::shared_ptr<norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    std::shared_ptr<norva::game::TGameActionRouter> m_pGameActionRouter;
    // Several marker changes within one event-loop turn give one save.
    QTimer m_MarkerTimer;
    // QML helpers: children of the QML engine, deleted with it rather than with the client.
    norva::gamewindow::TStoreAndResourceBalanceHelperController* m_pStoreAndResourceBalanceHelper = nullptr;
    norva::qmlcomponents::TAppearanceTypeHelperQmlService* m_pAppearanceTypeHelper = nullptr;
};

} // namespace norva::client
