#include "support/dailyrewards/dailyrewardsfile.h"

#include "support/dailyrewards/serverday.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <utility>

namespace norva::test
{

TDailyRewardsFile::TDailyRewardsFile(QString Path)
    : m_Path(std::move(Path))
{
}

std::map<QString, QDate> TDailyRewardsFile::read() const
{
    std::map<QString, QDate> Days;
    QFile File(m_Path);
    if (!File.open(QIODevice::ReadOnly))
    {
        return Days;
    }
    const QJsonObject Document = QJsonDocument::fromJson(File.readAll()).object();
    for (auto It = Document.begin(); It != Document.end(); ++It)
    {
        const QDate Day = QDate::fromString(It.value().toString(), Qt::ISODate);
        if (Day.isValid())
        {
            Days[It.key()] = Day;
        }
    }
    return Days;
}

bool TDailyRewardsFile::write(const std::map<QString, QDate>& Days) const
{
    QJsonObject Document;
    for (const auto& [Character, Day] : Days)
    {
        Document.insert(Character, Day.toString(Qt::ISODate));
    }
    QSaveFile File(m_Path);
    return File.open(QIODevice::WriteOnly) && File.write(QJsonDocument(Document).toJson()) >= 0 && File.commit();
}

bool TDailyRewardsFile::recordCollection(const QString& Character) const
{
    std::map<QString, QDate> Days = read();
    Days[Character] = serverDay();
    return write(Days);
}

bool TDailyRewardsFile::collectedToday(const std::map<QString, QDate>& Days, const QString& Character)
{
    const auto Found = Days.find(Character);
    return Found != Days.end() && Found->second == serverDay();
}

} // namespace norva::test
