#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>

namespace norva::cyclopedia
{

// The character's damage reduction against one element. An element the client does not know
// (no value) reads "unknown" without an icon.
class TDamageReductionQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString damageTypeName READ getDamageTypeName CONSTANT)
    Q_PROPERTY(int reductionPercent READ getReductionPercent CONSTANT)
    Q_PROPERTY(QString reductionPercentString READ getReductionPercentString CONSTANT)
    Q_PROPERTY(QUrl iconSource READ getIconSource CONSTANT)

public:
    TDamageReductionQmlData(std::optional<unsigned> DamageType, int32_t ReductionPercent, QObject* pParent = nullptr);
    ~TDamageReductionQmlData() override;

    QString getDamageTypeName() const;
    int getReductionPercent() const { return m_ReductionPercent; }
    // "+12%" from 1 up, "0%" and "-5%" otherwise.
    QString getReductionPercentString() const;
    QUrl getIconSource() const;

private:
    std::optional<unsigned> m_DamageType;
    int32_t m_ReductionPercent = 0;
};

} // namespace norva::cyclopedia
