#include "assets/types/asset.h"

#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/normalizedprogress.h"
#include "sprites/spritesheetid.h"
#include "sprites/spritesheetsmetadatamanager.h"

#include <QJsonValue>

namespace norva::assets
{

std::int32_t TAsset::typeFromString(const QString& Type)
{
    static const struct
    {
        const char* Name;
        std::int32_t Type;
    } Types[] = {
        {"sprite", ASSET_TYPE_SPRITE},
        {"appearances", ASSET_TYPE_APPEARANCES},
        {"client", ASSET_TYPE_CLIENT},
        {"updater", ASSET_TYPE_UPDATER},
        {"staticdata", ASSET_TYPE_STATIC_DATA},
        {"staticmapdata", ASSET_TYPE_STATIC_MAP_DATA},
        {"map", ASSET_TYPE_MAP},
    };
    for (const auto& Entry : Types)
    {
        if (Type == QLatin1String(Entry.Name))
        {
            return Entry.Type;
        }
    }
    return ASSET_TYPE_NONE;
}

bool TAsset::fromJson(const QJsonObject& Object)
{
    const QJsonValue File = Object.value(QStringLiteral("file"));
    const QJsonValue Type = Object.value(QStringLiteral("type"));
    if (File.isString() && Type.isString())
    {
        m_File = File.toString();
        m_Type = typeFromString(Type.toString());
        m_Valid = m_Type != ASSET_TYPE_NONE;
    }
    else
    {
        m_Valid = false;
    }
    return m_Valid;
}

void registerAssetMetaTypes()
{
    qRegisterMetaType<TAsset>("TAsset");
    qRegisterMetaType<TAsset>("norva::assets::TAsset");
    qRegisterMetaType<std::shared_ptr<::shared::TReadOnlyMemoryBlob>>("std::shared_ptr<::shared::TReadOnlyMemoryBlob>");
    qRegisterMetaType<::shared::NormalizedProgress>("::shared::NormalizedProgress");
    qRegisterMetaType<sprites::TSpritesMetadataManagerPointer>("norva::sprites::TSpritesMetadataManagerPointer");
    sprites::registerSpritesheetIDMetaType();
}

} // namespace norva::assets
