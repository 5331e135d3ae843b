#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// An area (kind flag true) or sub-area (false) of the map, as its caption shows it and a click on
// the caption reports it.
struct TAreaData
{
    bool isArea = false;
    std::uint16_t areaId = 0;
    QString name;
    std::uint8_t numberOfImminentRaids = 0;
    QColor captionColor = QColor(0, 0, 0, 0);
    bool isImprovedRespawnActive = false;
};

} // namespace norva::cyclopedia

Q_DECLARE_METATYPE(norva::cyclopedia::TAreaData)
