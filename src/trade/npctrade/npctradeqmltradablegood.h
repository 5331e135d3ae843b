#pragma once

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::trade
{

struct TNPCTradableGood;

// One row of the NPC trade widget's list, made per good on every rebuild and owned by the list.
// The price is the one of the list's mode; the maximum trade amount is what the player can trade
// at most in one request (0 to 100).
class TQmlTradableGood : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint appearanceID READ getAppearanceTypeId CONSTANT)
    Q_PROPERTY(
        norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection CONSTANT)
    Q_PROPERTY(bool canBeTraded READ canBeTraded CONSTANT)
    Q_PROPERTY(int maximumTradeAmount READ getMaximumTradeAmount CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString priceAndWeight READ priceAndWeightText CONSTANT)

public:
    using TInfo = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    explicit TQmlTradableGood(QObject* pParent = nullptr);
    ~TQmlTradableGood() override;

    // Type id, liquid type and hook direction of the good's instance.
    void setAppearance(const TNPCTradableGood& Good);
    void setName(const QString& Name) { m_Name = Name; }
    void setPrice(std::int32_t Price) { m_Price = Price; }
    void setWeight(std::uint32_t Weight) { m_Weight = Weight; }
    void setMaximumTradeAmount(std::uint8_t Amount) { m_MaximumTradeAmount = Amount; }

    uint getAppearanceTypeId() const { return m_AppearanceTypeId; }
    TInfo::ELiquidType getLiquidType() const { return TInfo::ELiquidType(m_LiquidType); }
    TInfo::EHookDirection getHookDirection() const { return TInfo::EHookDirection(m_HookDirection); }
    bool canBeTraded() const { return m_MaximumTradeAmount != 0; }
    int getMaximumTradeAmount() const { return m_MaximumTradeAmount; }
    const QString& getName() const { return m_Name; }
    std::int32_t getPrice() const { return m_Price; }
    std::uint32_t getWeight() const { return m_Weight; }
    // The row's text: the price and the weight in ounces with two decimals, or the price alone
    // for a good without weight, each number after the word that names it.
    QString priceAndWeightText() const;

    // Every shown value is the same.
    bool showsSameAs(const TQmlTradableGood& Other) const;

private:
    QString m_Name;
    std::int32_t m_Price = 0;
    std::uint32_t m_Weight = 0;
    std::uint8_t m_MaximumTradeAmount = 0;
    std::uint16_t m_AppearanceTypeId = 0;
    std::uint8_t m_LiquidType = 0;
    std::int32_t m_HookDirection = 0;
};

} // namespace norva::trade
