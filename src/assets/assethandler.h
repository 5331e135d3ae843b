#pragma once

#include "assets/types/asset.h"
#include "cyclopedia/staticdata.h"

#include <QObject>

#include <functional>
#include <memory>

namespace shared
{
class TReadOnlyMemoryBlob;
}

namespace norva::appearances
{
class TAppearancesManager;
}

namespace norva::game
{
class TTraderStorage;
}

namespace norva::sprites
{
class TSpritesheetManager;
class TSpritesheetsMetadataManager;
} // namespace norva::sprites

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}

namespace norva::assets
{

// Hands every announced asset file to the part of the client that owns its kind: sprite sheets
// and cyclopedia map images to the sprite-sheet manager (unread: it decodes them on demand), the
// appearances to the appearances manager (and what traders buy to the trader storage), the cyclopedia map to its static
// data storage, the static data and static map data through this library's parsers to their receivers. The map
// storage's requests for its image files leave through this handler's own newAssetDataToLoad.
// GUI thread only. A file that fails to be handled is
// logged; the failure does not leave the slot.
class TAssetHandler : public QObject
{
    Q_OBJECT

public:
    using TStaticDataReceiver = std::function<void(cyclopedia::TStaticContentInformation)>;
    using TStaticMapDataReceiver = std::function<void(cyclopedia::TStaticMapData)>;

    TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
                  std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                  std::shared_ptr<game::TTraderStorage> pTraderStorage, TStaticDataReceiver StaticDataReceiver,
                  TStaticMapDataReceiver StaticMapDataReceiver,
                  std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage);
    ~TAssetHandler() override;

signals:
    void newAssetDataToLoad(norva::assets::TAsset AssetToLoad, bool Prioritized);

public slots:
    virtual void handleAssetData(norva::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    virtual void handleSpritesheetMetadata(
        std::shared_ptr<norva::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager);

protected:
    // What the slot does; throws what the parsers throw, std::runtime_error
    // "m_pSpritesheetsMetadataManager == nullptr" for appearances before the metadata, and
    // "m_pCyclopediaMapStaticDataStorage == nullptr" for the map without a storage.
    void processAssetData(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);

private:
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<game::TTraderStorage> m_pTraderStorage;
    TStaticDataReceiver m_StaticDataReceiver;
    TStaticMapDataReceiver m_StaticMapDataReceiver;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

} // namespace norva::assets
