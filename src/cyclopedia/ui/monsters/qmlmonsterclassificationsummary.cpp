#include "cyclopedia/ui/monsters/qmlmonsterclassificationsummary.h"

#include "shared/imageproviders.h"

#include <utility>

namespace norva::cyclopedia
{

TQmlMonsterClassificationSummary::TQmlMonsterClassificationSummary(QString Name, uint TotalMonsters, uint KnownMonsters)
    : m_Name(std::move(Name))
    , m_TotalMonsters(TotalMonsters)
    , m_KnownMonsters(KnownMonsters)
{
}

QString TQmlMonsterClassificationSummary::getImageSource() const
{
    return ::shared::monsterClassificationImageSource(m_Name);
}

} // namespace norva::cyclopedia

#include "moc_qmlmonsterclassificationsummary.cpp"
