#pragma once

#include "config/icharacterconfigurationbase.h"
#include "shared/coordinate.h"

#include <QtGlobal>

#include <unordered_set>
#include <variant>

namespace norva::cyclopedia
{

// How the player left the map tab of the cyclopedia: selected marker kinds, layers and panels,
// shading, and the area or passage selected last. The dialog changes the flags, the shading and
// the marker set directly and announces each change on the block.
class TCyclopediaMapCharacterConfigurationStorage : public norva::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    using TAreaId = quint16;
    // A passage is a map field: x, y and floor.
    using TSelection = std::variant<TAreaId, ::shared::TCoordinate>;

    TCyclopediaMapCharacterConfigurationStorage() = default;

    QString getJsonKey() const override;
    QJsonObject toJson() const override;
    // Adds the file's markers to the set; each flag, the shading and the selection read announce
    // a change.
    void fromJson(const QJsonObject& Object) override;

    // Both announce a change, also when the same selection is made again.
    void selectArea(TAreaId AreaId);
    void selectPassage(const ::shared::TCoordinate& Passage);
    const TSelection& getSelection() const { return m_Selection; }

    std::unordered_set<qint32> selectedMarkers;
    bool surfaceView = true;
    bool showNPCMarker = false;
    bool showPassageMarker = false;
    bool showHouseMarker = false;
    bool showNavigation = true;
    bool showAreaAndSubAreaInfo = true;
    bool showDisplay = true;
    float shadingValue = 0.0F;

private:
    TSelection m_Selection = TAreaId(0);
};

} // namespace norva::cyclopedia
