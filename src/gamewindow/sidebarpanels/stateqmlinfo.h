#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::gamewindow
{

// One player-state icon: its picture, its tooltip and the place it takes in the row (lower ranks
// first). The values never change after creation.
class TStateQMLInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString imageSource READ getImageSource CONSTANT)
    Q_PROPERTY(QString tooltip READ getTooltip CONSTANT)

public:
    TStateQMLInfo(QString ImageSource, QString Tooltip, int32_t Rank);

    const QString& getImageSource() const { return m_ImageSource; }
    const QString& getTooltip() const { return m_Tooltip; }
    int32_t getRank() const { return m_Rank; }

private:
    const QString m_ImageSource;
    const QString m_Tooltip;
    const int32_t m_Rank;
};

} // namespace norva::gamewindow
