#pragma once

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype before moc's code uses it
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace norva::cyclopedia
{
class TCombatPlayerStatisticsProvider;
}

namespace norva::cyclopedia
{

// The combat page's values: attack, special attack conversion, armour, defence, blessings and
// the damage reductions (owned, in the order received). A damage type the client does not know
// reads "unknown" without an icon.
class TCombatStatsQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString attackValueString READ getAttackValueString CONSTANT)
    Q_PROPERTY(QUrl attackTypeImageSource READ getAttackTypeImageSource CONSTANT)
    Q_PROPERTY(QString attackTypeName READ getAttackTypeName CONSTANT)
    Q_PROPERTY(bool hasSpecialAttackConversion READ hasSpecialAttackConversion CONSTANT)
    Q_PROPERTY(QString specialAttackConversionString READ getSpecialAttackConversionString CONSTANT)
    Q_PROPERTY(QString specialAttackTypeName READ getSpecialAttackTypeName CONSTANT)
    Q_PROPERTY(QUrl specialAttackTypeImageSource READ getSpecialAttackTypeImageSource CONSTANT)
    Q_PROPERTY(QString defenseValueString READ getDefenseValueString CONSTANT)
    Q_PROPERTY(QString armorValueString READ getArmorValueString CONSTANT)
    Q_PROPERTY(int currentBlessings READ getCurrentBlessings CONSTANT)
    Q_PROPERTY(int maxBlessings READ getMaxBlessings CONSTANT)
    Q_PROPERTY(QString blessingButtonColor READ getBlessingButtonColor CONSTANT)
    Q_PROPERTY(QList<QObject*> damageReductions READ getDamageReductions CONSTANT)

public:
    explicit TCombatStatsQmlData(std::shared_ptr<const norva::cyclopedia::TCombatPlayerStatisticsProvider> pStatistics,
                                 QObject* pParent = nullptr);
    ~TCombatStatsQmlData() override;

    QString getAttackValueString() const;
    QUrl getAttackTypeImageSource() const;
    QString getAttackTypeName() const;
    bool hasSpecialAttackConversion() const;
    QString getSpecialAttackConversionString() const;
    QString getSpecialAttackTypeName() const;
    QUrl getSpecialAttackTypeImageSource() const;
    QString getDefenseValueString() const;
    QString getArmorValueString() const;
    int getCurrentBlessings() const;
    int getMaxBlessings() const;
    // "green" with every blessing (also 0 of 0), "gold" with some, "grey" with none.
    QString getBlessingButtonColor() const;
    QList<QObject*> getDamageReductions() const { return m_DamageReductions; }

private:
    std::shared_ptr<const norva::cyclopedia::TCombatPlayerStatisticsProvider> m_pStatistics;
    std::optional<unsigned> m_AttackType;
    std::optional<unsigned> m_SpecialAttackType;
    QList<QObject*> m_DamageReductions;
};

} // namespace norva::cyclopedia
