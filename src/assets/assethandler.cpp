#include "assets/assethandler.h"

#include "appearances/appearancesmanager.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "game/traderstorage.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetmanager.h"
#include "sprites/spritesheetsmetadatamanager.h"

#include <QDebug>

#include <exception>
#include <stdexcept>

namespace norva::assets
{

TAssetHandler::TAssetHandler(
    std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<game::TTraderStorage> pTraderStorage, TStaticDataReceiver StaticDataReceiver,
    TStaticMapDataReceiver StaticMapDataReceiver,
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
    : m_pSpritesheetManager(std::move(pSpritesheetManager))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_StaticDataReceiver(std::move(StaticDataReceiver))
    , m_StaticMapDataReceiver(std::move(StaticMapDataReceiver))
    , m_pCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage))
{
    if (m_pCyclopediaMapStaticDataStorage)
    {
        connect(m_pCyclopediaMapStaticDataStorage.get(),
                &cyclopedia::TCyclopediaMapStaticDataStorage::newAssetDataToLoad, this,
                &TAssetHandler::newAssetDataToLoad);
    }
}

TAssetHandler::~TAssetHandler() = default;

void TAssetHandler::handleAssetData(norva::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    try
    {
        processAssetData(Asset, pData);
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote()
            << QStringLiteral("Failed to handle asset '%1': %2").arg(Asset.getFile(), QString::fromUtf8(Error.what()));
    }
}

void TAssetHandler::processAssetData(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData)
{
    switch (Asset.getType())
    {
    case ASSET_TYPE_SPRITE:
    case ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE:
        m_pSpritesheetManager->addCompressedSpritesheet(Asset.getFile(), pData);
        break;
    case ASSET_TYPE_APPEARANCES:
    {
        if (!m_pSpritesheetsMetadataManager)
        {
            throw std::runtime_error("m_pSpritesheetsMetadataManager == nullptr");
        }
        const QByteArray Bytes = pData->data();
        m_pAppearancesManager->parseAppearances(Bytes, m_pSpritesheetsMetadataManager);
        m_pAppearancesManager->finalizeAppearances(m_pSpritesheetsMetadataManager.get());
        if (m_pTraderStorage)
        {
            m_pTraderStorage->addNpcTradeAppearanceTypes(m_pAppearancesManager->getNpcTradeAppearanceTypes());
        }
        break;
    }
    case ASSET_TYPE_STATIC_DATA:
        m_StaticDataReceiver(cyclopedia::parseStaticData(pData->data()));
        break;
    case ASSET_TYPE_STATIC_MAP_DATA:
        m_StaticMapDataReceiver(cyclopedia::parseStaticMapData(pData->data()));
        break;
    case ASSET_TYPE_MAP:
        if (!m_pCyclopediaMapStaticDataStorage)
        {
            throw std::runtime_error("m_pCyclopediaMapStaticDataStorage == nullptr");
        }
        m_pCyclopediaMapStaticDataStorage->loadMap(pData->data());
        break;
    default:
        // Client and updater files and the catalog are nobody's; nothing is read.
        break;
    }
}

void TAssetHandler::handleSpritesheetMetadata(
    std::shared_ptr<norva::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager)
{
    m_pSpritesheetsMetadataManager = std::move(pSpritesheetsMetadataManager);
}

} // namespace norva::assets

#include "moc_assethandler.cpp"
