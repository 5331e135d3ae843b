#pragma once

#include "assets/types/asset.h"
#include "shared/normalizedprogress.h"
#include "sprites/spritesheetsmetadatamanager.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace shared
{
class TReadOnlyMemoryBlob;
}

namespace norva::assets
{

class TAssetAsyncLoader;
class TContentCatalog;

// Reads the asset catalog, has every listed file opened by the loader and announces each file
// once, the appearances file before any other. Counts what it asked for and what arrived,
// reports progress and signals completion once. Every failure is logged and emitted as error.
// GUI thread only.
class TAssetManager : public QObject
{
    Q_OBJECT

public:
    enum EState : int
    {
        INITIAL = 0,
        CATALOG = 1,
        ASSETS_APPEARANCES_ARRIVED = 2,
        ASSETS = 3,
        COMPLETE = 4,
    };

    explicit TAssetManager(std::shared_ptr<TAssetAsyncLoader> pLoader);
    ~TAssetManager() override;

    // Throws std::runtime_error "m_State != INITIAL" when called a second time.
    void start();
    // Tells the loader to stop and lets go of it; nothing more is requested afterwards.
    void stopLoading();

    int getState() const { return m_State; }
    std::shared_ptr<const TContentCatalog> getContentCatalog() const { return m_pContentCatalog; }
    std::int32_t getAppearancesVersion() const;

signals:
    void error(QString reason);
    void normalizedProgress(::shared::NormalizedProgress Progress);
    void spritesheetMetadataComplete(norva::sprites::TSpritesMetadataManagerPointer pSpritesheetsMetadataManager);
    void assetDataAccessible(norva::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    void assetsComplete();

public slots:
    void onNewAdditionalAssetToLoad(norva::assets::TAsset AssetToLoad, bool Prioritized);

private slots:
    void assetLoaded(norva::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> ReadOnlyMemoryBlob);
    void assetLoadError(norva::assets::TAsset Asset, std::string ErrorText);
    void optionalAssetUnavailable(norva::assets::TAsset Asset, std::string ErrorText);

private:
    void readCatalog(const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob);
    void requestAsset(const TAsset& Asset, bool Prioritized);
    void deliver(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob);
    void reportProgress();
    void reportError(const QString& Reason);

    std::shared_ptr<TAssetAsyncLoader> m_pLoader;
    std::shared_ptr<TContentCatalog> m_pContentCatalog;
    int m_State = INITIAL;
    // File names requested and not given up; the catalog's share of them sizes the progress.
    QSet<QString> m_RequestedFiles;
    QSet<QString> m_CatalogFiles;
    QSet<QString> m_ArrivedFiles;
};

} // namespace norva::assets
