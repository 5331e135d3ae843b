#include "assets/assetcatalog.h"

#include <QJsonArray>

namespace norva::assets
{

TAssetCatalog::~TAssetCatalog() = default;

bool TAssetCatalog::fromJson(const QJsonDocument& Document)
{
    m_Assets.clear();
    m_Valid = false;
    const QJsonArray Entries = Document.array();
    if (Entries.isEmpty() || !Entries.first().isObject())
    {
        return false;
    }
    m_Valid = true;
    for (const QJsonValue& Entry : Entries)
    {
        const QJsonObject Object = Entry.toObject();
        TAsset Asset;
        const bool EntryValid = Asset.fromJson(Object);
        if (EntryValid)
        {
            onValidEntry(Asset, Object);
        }
        m_Valid = m_Valid && EntryValid;
        m_Assets.push_back(Asset);
    }
    return m_Valid;
}

void TAssetCatalog::onValidEntry(const TAsset&, const QJsonObject&) {}

} // namespace norva::assets
