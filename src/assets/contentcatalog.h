#pragma once

#include "assets/assetcatalog.h"
#include "sprites/spritesheetsmetadatamanager.h"

#include <cstdint>
#include <memory>

namespace norva::assets
{

// The asset catalog with what the client takes from its entries besides the file list: the
// sprite-id range of every sprite sheet and the version of the appearances file.
class TContentCatalog : public TAssetCatalog
{
public:
    TContentCatalog();
    ~TContentCatalog() override;

    const sprites::TSpritesMetadataManagerPointer& getSpritesheetsMetadataManager() const { return m_pMetadataManager; }
    std::int32_t getAppearancesVersion() const { return m_AppearancesVersion; }

protected:
    void onValidEntry(const TAsset& Asset, const QJsonObject& Object) override;

private:
    sprites::TSpritesMetadataManagerPointer m_pMetadataManager;
    std::int32_t m_AppearancesVersion = 0;
};

} // namespace norva::assets
