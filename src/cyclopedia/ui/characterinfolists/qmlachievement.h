#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// One entry of the achievements page, read-only.
class TQmlAchievement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(int grade READ getGrade CONSTANT)
    Q_PROPERTY(bool secret READ isSecret CONSTANT)
    Q_PROPERTY(QString unlockDateString READ getUnlockDateString CONSTANT)

public:
    // Unlock time in seconds since the Unix epoch; 0 for an achievement not unlocked.
    TQmlAchievement(QString Name, QString Description, uint32_t UnlockTime, int Grade, bool Secret,
                    QObject* pParent = nullptr);
    ~TQmlAchievement() override;

    const QString& getName() const { return m_Name; }
    const QString& getDescription() const { return m_Description; }
    int getGrade() const { return m_Grade; }
    bool isSecret() const { return m_Secret; }
    // The unlock day as a local date "yyyy-MM-dd"; empty when not unlocked.
    const QString& getUnlockDateString() const { return m_UnlockDateString; }

private:
    QString m_Name;
    QString m_Description;
    QString m_UnlockDateString;
    int m_Grade;
    bool m_Secret;
};

} // namespace norva::cyclopedia
