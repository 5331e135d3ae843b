#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::game
{

// One line of the blessings dialog's history.
class TQmlBlessingHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ getTimestamp CONSTANT)
    Q_PROPERTY(bool blessingWasGained READ getBlessingWasGained CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)

public:
    // Time in Unix seconds; Usage one of EBlessingUsage.
    TQmlBlessingHistoryEntry(std::uint32_t Time, std::uint8_t Usage, QString Text);
    ~TQmlBlessingHistoryEntry() override;

    // The local date and time, "yyyy-MM-dd, HH:mm:ss".
    QString getTimestamp() const;
    // False for a blessing lost by death or by a subsequent blessing.
    bool getBlessingWasGained() const;
    QString getDescription() const { return m_Text; }

private:
    std::uint32_t m_Time;
    std::uint8_t m_Usage;
    QString m_Text;
};

} // namespace norva::game
