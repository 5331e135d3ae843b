#include "assets/contentcatalog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace norva::assets
{

namespace
{

// A JSON number without fractional part inside [Minimum, Maximum].
std::optional<double> integralMember(const QJsonObject& Object, const char* Key, double Minimum, double Maximum)
{
    const QJsonValue Value = Object.value(QLatin1String(Key));
    if (!Value.isDouble())
    {
        return std::nullopt;
    }
    const double Number = Value.toDouble();
    if (std::floor(Number) != Number || Number < Minimum || Number > Maximum)
    {
        return std::nullopt;
    }
    return Number;
}

// The sprite layouts whose sprite size the appearances know.
constexpr double MaximumSpriteType = 3;

} // namespace

TContentCatalog::TContentCatalog()
    : m_pMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

TContentCatalog::~TContentCatalog() = default;

std::shared_ptr<TContentCatalog> TContentCatalog::read(const QByteArray& Bytes)
{
    QJsonParseError ParseError;
    const QJsonDocument Document = QJsonDocument::fromJson(QString::fromUtf8(Bytes).toUtf8(), &ParseError);
    if (ParseError.error != QJsonParseError::NoError)
    {
        throw std::runtime_error(ParseError.errorString().toStdString());
    }
    auto pCatalog = std::make_shared<TContentCatalog>();
    bool Valid = false;
    try
    {
        Valid = pCatalog->fromJson(Document);
    }
    catch (const std::invalid_argument&)
    {
        // A sprite sheet listed twice: as bad as any other malformed catalog.
        Valid = false;
    }
    if (!Valid)
    {
        throw std::runtime_error("Invalid catalog data.");
    }
    return pCatalog;
}

void TContentCatalog::onValidEntry(const TAsset& Asset, const QJsonObject& Object)
{
    constexpr double MaximumSpriteID = std::numeric_limits<std::uint32_t>::max();
    if (Asset.getType() == ASSET_TYPE_SPRITE)
    {
        const auto SpriteType = integralMember(Object, "spritetype", std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max());
        const auto First = integralMember(Object, "firstspriteid", 0, MaximumSpriteID);
        const auto Last = integralMember(Object, "lastspriteid", 0, MaximumSpriteID);
        if (!SpriteType || !First || !Last)
        {
            return;
        }
        if (*SpriteType < 0 || *SpriteType > MaximumSpriteType)
        {
            // A layout without a sprite size would make every sprite of the sheet unplaceable.
            qWarning() << "Ignoring the sprite range of" << Asset.getFile() << "with unknown sprite type"
                       << *SpriteType;
            return;
        }
        m_pMetadataManager->addSpritesheet(Asset.getFile(), std::uint32_t(*First), std::uint32_t(*Last),
                                           std::int32_t(*SpriteType));
    }
    else if (Asset.getType() == ASSET_TYPE_APPEARANCES)
    {
        if (const auto Version = integralMember(Object, "version", std::numeric_limits<std::int32_t>::min(),
                                                std::numeric_limits<std::int32_t>::max()))
        {
            m_AppearancesVersion = std::int32_t(*Version);
        }
    }
}

} // namespace norva::assets
