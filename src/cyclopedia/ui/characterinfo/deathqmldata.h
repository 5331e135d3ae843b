#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::cyclopedia
{

// "yyyy-MM-dd, HH:mm:ss" of seconds since the Unix epoch in local time.
QString characterInfoTimestamp(uint32_t Time);

// One recent death of the shown character.
class TDeathQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ getTimestamp CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)

public:
    TDeathQmlData(uint32_t Time, QString Description, QObject* pParent = nullptr);
    ~TDeathQmlData() override;

    QString getTimestamp() const { return characterInfoTimestamp(m_Time); }
    QString getDescription() const { return m_Description; }

private:
    uint32_t m_Time = 0;
    QString m_Description;
};

} // namespace norva::cyclopedia
