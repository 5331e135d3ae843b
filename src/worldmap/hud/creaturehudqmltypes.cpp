#include "worldmap/hud/creaturehudqmltypes.h"

#include "worldmap/hud/creaturehudqmlrenderinfo.h"
#include "worldmap/hud/creatureothericonmodel.h"

#include <QtQml/qqml.h>

namespace norva::worldmap
{

void registerCreatureHUDQmlTypes()
{
    const char* const Uri = "com.orlwick.qmlcomponents";
    const QString Reason = QStringLiteral("Created by the creature HUD overlay");
    qmlRegisterUncreatableType<TCreatureHUDQmlRenderInfo>(Uri, 1, 0, "CreatureHUDQmlRenderInfo", Reason);
    qmlRegisterUncreatableType<TCreatureOtherIconModel>(Uri, 1, 0, "CreatureOtherIconModel", Reason);
}

} // namespace norva::worldmap
