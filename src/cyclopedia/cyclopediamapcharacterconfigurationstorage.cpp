#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"

#include "shared/jsonvalidatorgetters.h"

#include <QJsonArray>

#include <array>
#include <cmath>
#include <utility>

namespace norva::cyclopedia
{
namespace
{
const QString SelectedMarkersKey = QStringLiteral("selectedMarkers");
const QString ShadingValueKey = QStringLiteral("shadingValue");
const QString AreaIdKey = QStringLiteral("areaID");
const QString PassageKey = QStringLiteral("passage");
} // namespace

QString TCyclopediaMapCharacterConfigurationStorage::getJsonKey() const
{
    return QStringLiteral("cyclopediaMapConfiguration");
}

QJsonObject TCyclopediaMapCharacterConfigurationStorage::toJson() const
{
    QJsonArray Markers;
    for (const qint32 Marker : selectedMarkers)
    {
        Markers.append(Marker);
    }
    QJsonObject Object;
    Object.insert(SelectedMarkersKey, Markers);
    Object.insert(QStringLiteral("surfaceView"), surfaceView);
    Object.insert(QStringLiteral("showNPCMarker"), showNPCMarker);
    Object.insert(QStringLiteral("showPassageMarker"), showPassageMarker);
    Object.insert(QStringLiteral("showHouseMarker"), showHouseMarker);
    Object.insert(QStringLiteral("showNavigation"), showNavigation);
    Object.insert(QStringLiteral("showDisplay"), showDisplay);
    Object.insert(QStringLiteral("showAreaAndSubAreaInfo"), showAreaAndSubAreaInfo);
    Object.insert(ShadingValueKey, static_cast<double>(shadingValue));
    if (const auto* pAreaId = std::get_if<TAreaId>(&m_Selection))
    {
        Object.insert(AreaIdKey, static_cast<int>(*pAreaId));
    }
    else
    {
        const auto& Passage = std::get<::shared::TCoordinate>(m_Selection);
        Object.insert(PassageKey, QJsonObject{{QStringLiteral("x"), Passage.getX()},
                                              {QStringLiteral("y"), Passage.getY()},
                                              {QStringLiteral("z"), Passage.getZ()}});
    }
    return Object;
}

void TCyclopediaMapCharacterConfigurationStorage::fromJson(const QJsonObject& Object)
{
    const QJsonValue Markers = Object.value(SelectedMarkersKey);
    if (Markers.isArray())
    {
        for (const QJsonValue Marker : Markers.toArray())
        {
            if (Marker.isDouble())
            {
                selectedMarkers.insert(::shared::jsonValueToInt(Marker, 0));
            }
        }
    }
    const std::array<std::pair<const char*, bool*>, 7> Flags = {{
        {"surfaceView", &surfaceView},
        {"showNPCMarker", &showNPCMarker},
        {"showPassageMarker", &showPassageMarker},
        {"showHouseMarker", &showHouseMarker},
        {"showNavigation", &showNavigation},
        {"showDisplay", &showDisplay},
        {"showAreaAndSubAreaInfo", &showAreaAndSubAreaInfo},
    }};
    for (const auto& [Key, pField] : Flags)
    {
        const QJsonValue Value = Object.value(QLatin1String(Key));
        if (Value.isBool())
        {
            *pField = Value.toBool();
            emit configurationChangedFromUserInput();
        }
    }
    const QJsonValue Shading = Object.value(ShadingValueKey);
    if (Shading.isDouble())
    {
        shadingValue = static_cast<float>(Shading.toDouble());
        emit configurationChangedFromUserInput();
    }
    const QJsonValue AreaId = Object.value(AreaIdKey);
    if (AreaId.isDouble() && std::fabs(AreaId.toDouble()) < 9.0e18)
    {
        // Only the low 16 bits name an area.
        selectArea(static_cast<TAreaId>(static_cast<qint64>(AreaId.toDouble())));
    }
    const QJsonValue Passage = Object.value(PassageKey);
    if (Passage.isObject())
    {
        const QJsonObject PassageObject = Passage.toObject();
        const int X = ::shared::jsonValueToInt(PassageObject.value(QStringLiteral("x")), 0);
        const int Y = ::shared::jsonValueToInt(PassageObject.value(QStringLiteral("y")), 0);
        const int Z = ::shared::jsonValueToInt(PassageObject.value(QStringLiteral("z")), 0);
        if (X != 0 || Y != 0 || Z != 0)
        {
            selectPassage(::shared::TCoordinate(X, Y, Z));
        }
    }
}

void TCyclopediaMapCharacterConfigurationStorage::selectArea(TAreaId AreaId)
{
    m_Selection = AreaId;
    emit configurationChangedFromUserInput();
}

void TCyclopediaMapCharacterConfigurationStorage::selectPassage(const ::shared::TCoordinate& Passage)
{
    m_Selection = Passage;
    emit configurationChangedFromUserInput();
}

} // namespace norva::cyclopedia

#include "moc_cyclopediamapcharacterconfigurationstorage.cpp"
