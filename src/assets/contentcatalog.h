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

    // The catalog file as the asset manager reads it: UTF-8 JSON, every entry valid and each
    // sprite sheet listed once. Throws std::runtime_error with the JSON parser's text, or
    // "Invalid catalog data." for a document that is not a valid catalog.
    static std::shared_ptr<TContentCatalog> read(const QByteArray& Bytes);

    const sprites::TSpritesMetadataManagerPointer& getSpritesheetsMetadataManager() const { return m_pMetadataManager; }
    std::int32_t getAppearancesVersion() const { return m_AppearancesVersion; }

protected:
    void onValidEntry(const TAsset& Asset, const QJsonObject& Object) override;

private:
    sprites::TSpritesMetadataManagerPointer m_pMetadataManager;
    std::int32_t m_AppearancesVersion = 0;
};

} // namespace norva::assets
