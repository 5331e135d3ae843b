#pragma once

#include "assets/asset.h"
#include "assets/staticdata.h"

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

namespace norva::sprites
{
class TSpritesheetManager;
class TSpritesheetsMetadataManager;
} // namespace norva::sprites

namespace norva::assets
{

// Hands every announced asset file to the part of the client that owns its kind: sprite sheets
// and cyclopedia map images to the sprite-sheet manager (unread: it decodes them on demand), the
// appearances to the appearances manager, the static data and static map data through this
// library's parsers to their receivers. GUI thread only. A file that fails to be handled is
// logged; the failure does not leave the slot.
class TAssetHandler : public QObject
{
    Q_OBJECT

public:
    using TStaticDataReceiver = std::function<void(cyclopedia::TStaticContentInformation)>;
    using TStaticMapDataReceiver = std::function<void(cyclopedia::TStaticMapData)>;

    TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
                  std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
                  TStaticDataReceiver StaticDataReceiver, TStaticMapDataReceiver StaticMapDataReceiver);
    ~TAssetHandler() override;

signals:
    void newAssetDataToLoad(norva::assets::TAsset AssetToLoad, bool Prioritized);

public slots:
    virtual void handleAssetData(norva::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    virtual void handleSpritesheetMetadata(
        std::shared_ptr<norva::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadataManager);

protected:
    // What the slot does; throws what the parsers throw, and std::runtime_error
    // "m_pSpritesheetsMetadataManager == nullptr" for appearances before the metadata.
    void processAssetData(const TAsset& Asset, const std::shared_ptr<::shared::TReadOnlyMemoryBlob>& pData);

private:
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    TStaticDataReceiver m_StaticDataReceiver;
    TStaticMapDataReceiver m_StaticMapDataReceiver;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
};

} // namespace norva::assets
