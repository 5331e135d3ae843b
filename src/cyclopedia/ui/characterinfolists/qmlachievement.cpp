#include "cyclopedia/ui/characterinfolists/qmlachievement.h"

#include <QDateTime>

namespace norva::cyclopedia
{

TQmlAchievement::TQmlAchievement(QString Name, QString Description, uint32_t UnlockTime, int Grade, bool Secret,
                                 QObject* pParent)
    : QObject(pParent)
    , m_Name(std::move(Name))
    , m_Description(std::move(Description))
    , m_UnlockDateString(UnlockTime == 0
                             ? QString()
                             : QDateTime::fromSecsSinceEpoch(qint64(UnlockTime)).toString(QStringLiteral("yyyy-MM-dd")))
    , m_Grade(Grade)
    , m_Secret(Secret)
{
}

TQmlAchievement::~TQmlAchievement() = default;

} // namespace norva::cyclopedia

#include "moc_qmlachievement.cpp"
