#pragma once

#include <QDate>
#include <QString>

#include <map>

namespace norva::test
{

// The local world's daily rewards file: the day on which each character last collected its daily
// reward, which the game server keeps (written whole on every collection) and the login web
// service reads for the character list's reward state. A JSON object of character names and
// server days (serverDay), {"Local Knight": "2026-12-30"}; a character it does not name has not
// collected since the world started. A reward collected today is collected until the next server
// save, as the world's reward wall and the client's character list have it; the reward of any
// other day is ready.
class TDailyRewardsFile
{
public:
    explicit TDailyRewardsFile(QString Path);

    // The days by character; none for a missing or unreadable file.
    std::map<QString, QDate> read() const;
    // Replaces the file's days; false when it cannot be written.
    bool write(const std::map<QString, QDate>& Days) const;
    // Character collected its reward on the current server day; false when the file cannot be
    // written.
    bool recordCollection(const QString& Character) const;

    // Whether Character's reward of the current server day is collected, by the days read.
    static bool collectedToday(const std::map<QString, QDate>& Days, const QString& Character);

private:
    QString m_Path;
};

} // namespace norva::test
