#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace norva::assets
{

// The kinds of asset file; codes 5 and 9 never come from the catalog.
enum EAssetType : std::int32_t
{
    ASSET_TYPE_NONE = 0,
    ASSET_TYPE_SPRITE = 1,
    ASSET_TYPE_APPEARANCES = 2,
    ASSET_TYPE_CLIENT = 3,
    ASSET_TYPE_UPDATER = 4,
    ASSET_TYPE_CONTENT_CATALOG = 5,
    ASSET_TYPE_STATIC_DATA = 6,
    ASSET_TYPE_STATIC_MAP_DATA = 7,
    ASSET_TYPE_MAP = 8,
    ASSET_TYPE_CYCLOPEDIA_MAP_IMAGE = 9,
};

// One asset file: its type, its name relative to the asset folder, whether it was read
// validly from the catalog and whether a failed read is reported.
class TAsset
{
public:
    static constexpr char CatalogFileName[] = "catalog-content.json";

    TAsset() = default;
    TAsset(std::int32_t Type, const QString& File, bool Valid = true, bool ReportErrors = true)
        : m_Type(Type)
        , m_File(File)
        , m_Valid(Valid)
        , m_ReportErrors(ReportErrors)
    {
    }
    virtual ~TAsset() = default;
    TAsset(const TAsset&) = default;
    TAsset& operator=(const TAsset&) = default;

    // The type code of a catalog "type" string, compared case-sensitively; 0 for any other.
    static std::int32_t typeFromString(const QString& Type);

    // Reads one catalog entry: valid when "file" and "type" are strings and the type is known.
    bool fromJson(const QJsonObject& Object);

    std::int32_t getType() const { return m_Type; }
    const QString& getFile() const { return m_File; }
    bool isValid() const { return m_Valid; }
    bool getReportErrors() const { return m_ReportErrors; }
    void setReportErrors(bool ReportErrors) { m_ReportErrors = ReportErrors; }

    bool operator==(const TAsset& Other) const
    {
        return m_Type == Other.m_Type && m_File == Other.m_File && m_Valid == Other.m_Valid &&
               m_ReportErrors == Other.m_ReportErrors;
    }

private:
    std::int32_t m_Type = ASSET_TYPE_NONE;
    QString m_File;
    bool m_Valid = false;
    bool m_ReportErrors = true;
};

// Registers the types that the asset signals carry (assets, blobs, progress, sprite-sheet
// metadata, sprite-sheet ids), so that they can cross queued connections.
void registerAssetMetaTypes();

} // namespace norva::assets

Q_DECLARE_METATYPE(norva::assets::TAsset)
