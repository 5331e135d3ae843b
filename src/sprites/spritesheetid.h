#pragma once

#include <QMetaType>
#include <QString>

namespace norva::sprites
{

// A sprite sheet is named by its file name as the content catalog gives it.
using TSpritesheetID = QString;

// Registers the name "TSpritesheetID" with Qt's meta-type system, so queued signals carry it.
void registerSpritesheetIDMetaType();

} // namespace norva::sprites
