#pragma once

#include "assets/types/asset.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace norva::assets
{

// The list of asset files of an installation, in catalog order. One bad entry makes the whole
// catalog invalid; bad entries are kept in the list all the same.
class TAssetCatalog
{
public:
    TAssetCatalog() = default;
    virtual ~TAssetCatalog();
    TAssetCatalog(const TAssetCatalog&) = delete;
    TAssetCatalog& operator=(const TAssetCatalog&) = delete;

    // Reads the whole document, which must be a non-empty array whose first element is an
    // object. Bad entries do not throw; an entry hook may.
    bool fromJson(const QJsonDocument& Document);

    const std::vector<TAsset>& getAssets() const { return m_Assets; }
    bool isValid() const { return m_Valid; }

protected:
    // Called with each valid entry and its JSON object while the catalog is read.
    virtual void onValidEntry(const TAsset& Asset, const QJsonObject& Object);

private:
    std::vector<TAsset> m_Assets;
    bool m_Valid = false;
};

} // namespace norva::assets
