#include "game/qmlblessinghistoryentry.h"

#include "game/blessingdialogdata.h"

#include <QDateTime>

namespace norva::game
{

TQmlBlessingHistoryEntry::TQmlBlessingHistoryEntry(std::uint32_t Time, std::uint8_t Usage, QString Text)
    : m_Time(Time)
    , m_Usage(Usage)
    , m_Text(std::move(Text))
{
}

TQmlBlessingHistoryEntry::~TQmlBlessingHistoryEntry() = default;

QString TQmlBlessingHistoryEntry::getTimestamp() const
{
    return QDateTime::fromSecsSinceEpoch(m_Time, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

bool TQmlBlessingHistoryEntry::getBlessingWasGained() const
{
    return m_Usage != BLESSING_USAGE_BY_DEATH && m_Usage != BLESSING_USAGE_BY_SUBSEQUENT_BLESSING;
}

} // namespace norva::game

#include "moc_qmlblessinghistoryentry.cpp"
