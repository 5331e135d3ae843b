#include "assets/assetmanager.h"

#include "assets/assetasyncloader.h"
#include "assets/contentcatalog.h"
#include "shared/memoryblob/readonlymemoryblob.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>

namespace norva::assets
{

TAssetManager::TAssetManager(std::shared_ptr<TAssetAsyncLoader> pLoader)
    : m_pLoader(std::move(pLoader))
    , m_pContentCatalog(std::make_shared<TContentCatalog>())
{
    connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoaded, this, &TAssetManager::assetLoaded);
    connect(m_pLoader.get(), &TAssetAsyncLoader::assetLoadError, this, &TAssetManager::assetLoadError);
    connect(m_pLoader.get(), &TAssetAsyncLoader::optionalAssetUnavailable, this,
            &TAssetManager::optionalAssetUnavailable);
}

TAssetManager::~TAssetManager() = default;

std::int32_t TAssetManager::getAppearancesVersion() const
{
    return m_pContentCatalog->getAppearancesVersion();
}

void TAssetManager::start()
{
    if (m_State != INITIAL)
    {
        throw std::runtime_error("m_State != INITIAL");
    }
    m_State = CATALOG;
    reportProgress();
    try
    {
        m_pLoader->addAssetToQueue(TAsset(ASSET_TYPE_CONTENT_CATALOG, QString::fromLatin1(TAsset::CatalogFileName)),
                                   true);
    }
    catch (const std::runtime_error& Error)
    {
        reportError(QStringLiteral("Failed to decode data from '%1': %2")
                        .arg(QLatin1String(TAsset::CatalogFileName), QString::fromStdString(Error.what())));
    }
}

void TAssetManager::stopLoading()
{
    if (m_pLoader)
    {
        m_pLoader->terminate();
        m_pLoader.reset();
    }
}

void TAssetManager::onNewAdditionalAssetToLoad(norva::assets::TAsset AssetToLoad, bool Prioritized)
{
    if (!m_pLoader)
    {
        reportError(QStringLiteral("Could not add asset '%1' to queue: Loader is already terminated")
                        .arg(AssetToLoad.getFile()));
        return;
    }
    requestAsset(AssetToLoad, Prioritized);
}

void TAssetManager::requestAsset(const TAsset& Asset, bool Prioritized)
{
    // A file is read and announced once, however often it is asked for.
    if (m_RequestedFiles.contains(Asset.getFile()))
    {
        return;
    }
    m_RequestedFiles.insert(Asset.getFile());
    m_pLoader->addAssetToQueue(Asset, Prioritized);
}

void TAssetManager::readCatalog(const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob)
{
    const std::shared_ptr<TContentCatalog> pCatalog = TContentCatalog::read(pBlob->data());
    m_pContentCatalog = pCatalog;
    emit spritesheetMetadataComplete(m_pContentCatalog->getSpritesheetsMetadataManager());

    m_State = ASSETS;
    // The appearances go to the front of the queue, so that the game window can be built early.
    for (const TAsset& Asset : m_pContentCatalog->getAssets())
    {
        m_CatalogFiles.insert(Asset.getFile());
        if (Asset.getType() == ASSET_TYPE_APPEARANCES && m_pLoader)
        {
            requestAsset(Asset, true);
        }
    }
    for (const TAsset& Asset : m_pContentCatalog->getAssets())
    {
        if (Asset.getType() != ASSET_TYPE_APPEARANCES && m_pLoader)
        {
            requestAsset(Asset, false);
        }
    }
    reportProgress();
}

void TAssetManager::assetLoaded(norva::assets::TAsset Asset,
                                std::shared_ptr<::shared::TReadOnlyMemoryBlob> ReadOnlyMemoryBlob)
{
    if (m_State == CATALOG)
    {
        try
        {
            readCatalog(ReadOnlyMemoryBlob);
        }
        catch (const std::runtime_error& Error)
        {
            m_State = CATALOG;
            reportError(QStringLiteral("Failed to decode data from '%1': %2")
                            .arg(QLatin1String(TAsset::CatalogFileName), QString::fromStdString(Error.what())));
        }
        return;
    }
    if (m_State != ASSETS && m_State != ASSETS_APPEARANCES_ARRIVED)
    {
        return;
    }
    if (m_ArrivedFiles.contains(Asset.getFile()))
    {
        return;
    }
    // Each file is announced as it arrives: its readers do not wait for one another, and the
    // appearances, queued first, are what the game window waits for.
    deliver(Asset, ReadOnlyMemoryBlob);
}

void TAssetManager::deliver(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pBlob)
{
    m_ArrivedFiles.insert(Asset.getFile());
    if (Asset.getType() == ASSET_TYPE_APPEARANCES)
    {
        // Set before progress is reported, so that an appearances file arriving last cannot
        // move a completed manager back.
        if (m_State == ASSETS)
        {
            m_State = ASSETS_APPEARANCES_ARRIVED;
        }
    }
    emit assetDataAccessible(Asset, pBlob);
    reportProgress();
}

void TAssetManager::assetLoadError(norva::assets::TAsset Asset, std::string ErrorText)
{
    reportError(
        QStringLiteral("Failed to load asset '%1': %2").arg(Asset.getFile(), QString::fromStdString(ErrorText)));
}

void TAssetManager::optionalAssetUnavailable(norva::assets::TAsset Asset, std::string ErrorText)
{
    // Nobody reports such a file, but loading must not wait for it.
    qWarning().noquote() << QStringLiteral("Optional asset '%1' is not available: %2")
                                .arg(Asset.getFile(), QString::fromStdString(ErrorText));
    if (m_State != ASSETS && m_State != ASSETS_APPEARANCES_ARRIVED)
    {
        return;
    }
    if (m_RequestedFiles.remove(Asset.getFile()))
    {
        reportProgress();
    }
}

void TAssetManager::reportProgress()
{
    if (m_State == INITIAL || m_State == CATALOG)
    {
        emit normalizedProgress({0, 1});
        return;
    }
    if (m_State == COMPLETE)
    {
        return;
    }
    emit normalizedProgress({std::int32_t(m_ArrivedFiles.size()), std::int32_t(m_CatalogFiles.size())});
    if (!m_ArrivedFiles.isEmpty() && m_ArrivedFiles.size() == m_RequestedFiles.size())
    {
        m_State = COMPLETE;
        qDebug() << "Asset loading complete";
        emit assetsComplete();
        // This runs inside one of the loader's signals: should the manager hold the last
        // reference, the loader must not be destroyed before that signal has returned.
        QMetaObject::invokeMethod(
            this, [pLoader = std::move(m_pLoader)]() mutable { pLoader.reset(); }, Qt::QueuedConnection);
    }
}

void TAssetManager::reportError(const QString& Reason)
{
    qCritical().noquote() << Reason;
    emit error(Reason);
}

} // namespace norva::assets

#include "moc_assetmanager.cpp"
