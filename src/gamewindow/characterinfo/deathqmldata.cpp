#include "gamewindow/characterinfo/deathqmldata.h"

#include <QDateTime>

#include <utility>

namespace norva::gamewindow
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

} // namespace norva::gamewindow

#include "moc_deathqmldata.cpp"
