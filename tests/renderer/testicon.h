#pragma once

#include "sprites/imageresourcespriteidentifier.h"

#include <QRect>
#include <QString>

namespace norva::test
{

// A 16 by 16 sprite of an image in the client's resources, for draw commands that only carry it.
inline const norva::sprites::TImageResourceSpriteIdentifier RaidIcon(QStringLiteral(":/images/icon-raid.png"),
                                                                     QRect(0, 0, 16, 16));

} // namespace norva::test
