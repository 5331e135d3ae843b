#pragma once

#include <QObject>
#include <QString>

namespace norva::gamewindow
{

// One icon of the cooldown bar: its picture, how long the cooldown still runs at the moment the
// object was made, its full length and its tooltip. Made whole and never changed; the QML engine
// owns it once the bar holds it.
class TCooldownProgressDataForQML : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString sourceURL READ getSourceURL CONSTANT)
    Q_PROPERTY(int remainingDurationMilliseconds READ getRemainingDurationMilliseconds CONSTANT)
    Q_PROPERTY(int totalDurationMilliseconds READ getTotalDurationMilliseconds CONSTANT)
    Q_PROPERTY(QString tooltip READ getTooltip CONSTANT)

public:
    TCooldownProgressDataForQML(const QString& SourceURL, int RemainingDurationMilliseconds,
                                int TotalDurationMilliseconds, const QString& Tooltip);
    ~TCooldownProgressDataForQML() override;

    QString getSourceURL() const { return m_SourceURL; }
    int getRemainingDurationMilliseconds() const { return m_RemainingDurationMilliseconds; }
    int getTotalDurationMilliseconds() const { return m_TotalDurationMilliseconds; }
    QString getTooltip() const { return m_Tooltip; }

private:
    QString m_SourceURL;
    int m_RemainingDurationMilliseconds = 0;
    int m_TotalDurationMilliseconds = 0;
    QString m_Tooltip;
};

} // namespace norva::gamewindow
