#pragma once

#include "game/blessingdialogdata.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>
#include <QStringList>

namespace norva::game
{

// The blessings dialog's data as QML reads it: the blessings with charges (all but the
// adventurer's blessing), the history, and the texts of the promotion's loss reduction and of
// the death penalty. Owns the objects of its two lists.
class TQmlBlessingDialogData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> blessingsWithCharges READ getBlessingsWithCharges CONSTANT)
    Q_PROPERTY(QList<QObject*> blessingHistory READ getBlessingHistory CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(QString promotionLossReductionText READ getPromotionLossReductionText NOTIFY premiumStatusChanged)
    Q_PROPERTY(QStringList deathPenaltyText READ getDeathPenaltyText CONSTANT)

public:
    TQmlBlessingDialogData(TBlessingDialogData&& Data, bool IsPremium);
    ~TQmlBlessingDialogData() override;
    TQmlBlessingDialogData(const TQmlBlessingDialogData&) = delete;
    TQmlBlessingDialogData& operator=(const TQmlBlessingDialogData&) = delete;

    const TBlessingDialogData& getData() const { return m_Data; }
    QList<QObject*> getBlessingsWithCharges() const { return m_BlessingsWithCharges; }
    QList<QObject*> getBlessingHistory() const { return m_BlessingHistory; }
    bool isPremium() const { return m_IsPremium; }
    // Emits premiumStatusChanged when the flag changes.
    void setPremium(bool IsPremium);
    QString getPromotionLossReductionText() const;
    QStringList getDeathPenaltyText() const;

signals:
    void premiumStatusChanged();

private:
    TBlessingDialogData m_Data;
    QList<QObject*> m_BlessingsWithCharges;
    QList<QObject*> m_BlessingHistory;
    bool m_IsPremium;
};

} // namespace norva::game
