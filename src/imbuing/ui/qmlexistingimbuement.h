#pragma once

#include <QObject>
#include <QString>

namespace norva::imbuing
{

// The imbuement a chosen slot already holds, for QML: how long it still lasts (as text and as a
// share of its full duration) and what clearing the slot costs.
class TQmlExistingImbuement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingDuration READ getRemainingDuration CONSTANT)
    Q_PROPERTY(double remainingDurationPercentage READ getRemainingDurationPercentage CONSTANT)
    Q_PROPERTY(int clearingGoldCost READ getClearingGoldCost CONSTANT)
    Q_PROPERTY(QString clearingGoldCostString READ getClearingGoldCostString CONSTANT)

public:
    TQmlExistingImbuement(int ClearingGoldCost, QString RemainingDuration, double RemainingDurationPercentage,
                          QObject* pParent = nullptr);
    ~TQmlExistingImbuement() override;

    const QString& getRemainingDuration() const { return m_RemainingDuration; }
    double getRemainingDurationPercentage() const { return m_RemainingDurationPercentage; }
    int getClearingGoldCost() const { return m_ClearingGoldCost; }
    QString getClearingGoldCostString() const;

private:
    int m_ClearingGoldCost = 0;
    QString m_RemainingDuration;
    double m_RemainingDurationPercentage = 0.0;
};

} // namespace norva::imbuing
