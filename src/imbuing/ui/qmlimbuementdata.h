#pragma once

#include "imbuing/imbuementdata.h"

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

namespace norva::imbuing
{

// The imbuement the dialog shows, for QML: its texts, success rate and costs, always three
// astral source positions (owned by this object), and two flags the dialog works out.
class TQmlImbuementData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(bool premiumOnly READ isPremiumOnly CONSTANT)
    Q_PROPERTY(double successRate READ getSuccessRate CONSTANT)
    Q_PROPERTY(QString successRateString READ getSuccessRateString CONSTANT)
    Q_PROPERTY(int goldCost READ getGoldCost CONSTANT)
    Q_PROPERTY(int protectionGoldCost READ getProtectionGoldCost CONSTANT)
    Q_PROPERTY(int goldPlusProtectionGoldCost READ getGoldPlusProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString goldCostString READ getGoldCostString CONSTANT)
    Q_PROPERTY(QString protectionGoldCostString READ getProtectionGoldCostString CONSTANT)
    Q_PROPERTY(QString goldPlusProtectionGoldCostString READ getGoldPlusProtectionGoldCostString CONSTANT)
    Q_PROPERTY(QList<QObject*> astralSources READ getAstralSources CONSTANT)
    Q_PROPERTY(bool enoughAstralSourcesForImbuement READ hasEnoughAstralSourcesForImbuement CONSTANT)
    Q_PROPERTY(bool isDummyWhenNoImbuementAvailable READ isDummyWhenNoImbuementAvailable CONSTANT)

public:
    // Takes the sources as its children.
    TQmlImbuementData(norva::imbuing::TImbuementData Imbuement, QList<QObject*> AstralSources, bool EnoughAstralSources,
                      bool IsDummy, QObject* pParent = nullptr);
    ~TQmlImbuementData() override;

    const QString& getName() const { return m_Imbuement.name; }
    const QString& getDescription() const { return m_Imbuement.description; }
    bool isPremiumOnly() const { return m_Imbuement.premiumOnly; }
    double getSuccessRate() const { return m_Imbuement.successRate; }
    QString getSuccessRateString() const;
    int getGoldCost() const { return m_Imbuement.goldCost; }
    int getProtectionGoldCost() const { return m_Imbuement.protectionGoldCost; }
    int getGoldPlusProtectionGoldCost() const;
    QString getGoldCostString() const;
    QString getProtectionGoldCostString() const;
    QString getGoldPlusProtectionGoldCostString() const;
    const QList<QObject*>& getAstralSources() const { return m_AstralSources; }
    bool hasEnoughAstralSourcesForImbuement() const { return m_EnoughAstralSources; }
    bool isDummyWhenNoImbuementAvailable() const { return m_IsDummy; }

    const norva::imbuing::TImbuementData& getImbuement() const { return m_Imbuement; }

    // A gold amount with the English locale's comma thousands separators, whatever the system's
    // locale.
    static QString formatGold(qint64 Amount);

private:
    norva::imbuing::TImbuementData m_Imbuement;
    QList<QObject*> m_AstralSources;
    bool m_EnoughAstralSources = false;
    bool m_IsDummy = false;
};

} // namespace norva::imbuing
