#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// One recent kill of another player by the shown character, with how it counted.
class TKillQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ getTimestamp CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(QString unjustified READ getUnjustified CONSTANT)
    Q_PROPERTY(int unjustifiedCode READ getUnjustifiedCode CONSTANT)

public:
    TKillQmlData(uint32_t Time, QString Description, int32_t KillKind, QObject* pParent = nullptr);
    ~TKillQmlData() override;

    QString getTimestamp() const;
    QString getDescription() const { return m_Description; }
    // The kind's text (justified, unjustified, guild war, assisted, arena); "unknown" for others.
    QString getUnjustified() const;
    int getUnjustifiedCode() const { return m_KillKind; }

private:
    uint32_t m_Time = 0;
    QString m_Description;
    int32_t m_KillKind = 0;
};

} // namespace norva::cyclopedia
