#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::dailyreward
{

// One candidate of a pick-items reward for QML: its name, its weight (in hundredths of the weight
// unit, shown with two decimals) and the amount the player picked so far.
class TQmlObjectToPick : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString singleWeight READ singleWeight CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(QString totalWeight READ totalWeight NOTIFY amountChanged)
    Q_PROPERTY(uint amount READ amount NOTIFY amountChanged)

public:
    TQmlObjectToPick(const QString& Name, std::uint32_t Weight, std::uint16_t ObjectID);
    ~TQmlObjectToPick() override;

    QString name() const;
    QString singleWeight() const;
    uint objectID() const;
    // The amount times the weight, never wrapped.
    QString totalWeight() const;
    uint amount() const;
    std::uint32_t weight() const;

signals:
    void amountChanged();

public slots:
    // An amount above 255 is held at 255, the most a reward can hold, rather than wrapped.
    void setAmount(uint Amount);

private:
    QString m_Name;
    std::uint32_t m_Weight;
    std::uint16_t m_ObjectID;
    std::uint8_t m_Amount = 0;
};

} // namespace norva::dailyreward
