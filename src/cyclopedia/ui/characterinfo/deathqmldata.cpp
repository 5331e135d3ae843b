#include "cyclopedia/ui/characterinfo/deathqmldata.h"

#include <QDateTime>

#include <utility>

namespace norva::cyclopedia
{

QString characterInfoTimestamp(uint32_t Time)
{
    const QDateTime Local = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(Time));
    return Local.toString(QStringLiteral("yyyy-MM-dd, HH:mm")) + Local.toString(QStringLiteral(":ss"));
}

TDeathQmlData::TDeathQmlData(uint32_t Time, QString Description, QObject* pParent)
    : QObject(pParent)
    , m_Time(Time)
    , m_Description(std::move(Description))
{
}

TDeathQmlData::~TDeathQmlData() = default;

} // namespace norva::cyclopedia

#include "moc_deathqmldata.cpp"
