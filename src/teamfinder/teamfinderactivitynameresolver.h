#pragma once

#include "teamfinder/teamfindertypes.h"

#include <QString>

#include <memory>

namespace norva::cyclopedia
{
class TCyclopediaMapStaticDataStorage;
}

namespace norva::teamfinder
{

// The translated text of an activity kind ("dummy_unknown" for a kind outside 1 to 4).
QString activityTypeText(ETeamActivityKind Kind);

// Names an activity from the cyclopedia map's areas and the static data's bosses and quests.
// Every text is trimmed; an unknown id gives an empty name.
class TTeamfinderActivityNameResolver
{
public:
    explicit TTeamfinderActivityNameResolver(
        std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticData);

    QString activityName(const TTeamActivity& Activity) const;
    // A hunt's area or sub-area alias; empty for every other kind.
    QString activityAlias(const TTeamActivity& Activity) const;

private:
    std::shared_ptr<const norva::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMapStaticData;
};

} // namespace norva::teamfinder
