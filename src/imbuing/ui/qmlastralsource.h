#pragma once

#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::imbuing
{

// One astral source an imbuement needs, for QML: its name and picture, how many the player owns
// against how many it needs. A source without instance is an empty position.
class TQmlAstralSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(uint objectID READ getObjectID CONSTANT)
    Q_PROPERTY(uint objectCount READ getObjectCount CONSTANT)
    Q_PROPERTY(
        norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection CONSTANT)
    Q_PROPERTY(QString resourceString READ getResourceString CONSTANT)
    Q_PROPERTY(bool hasEnoughToImbue READ hasEnoughToImbue CONSTANT)

public:
    using TInfo = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    TQmlAstralSource(QString Name, std::shared_ptr<norva::appearances::TAppearanceInstance> pInstance,
                     std::int32_t RequiredCount, std::int32_t AvailableCount, QObject* pParent = nullptr);
    ~TQmlAstralSource() override;

    const QString& getName() const { return m_Name; }
    uint getObjectID() const;
    uint getObjectCount() const;
    TInfo::ELiquidType getLiquidType() const;
    TInfo::EHookDirection getHookDirection() const;
    // "available/required" with the available count shortened; empty for an empty position.
    QString getResourceString() const;
    bool hasEnoughToImbue() const { return m_AvailableCount >= m_RequiredCount; }

    std::int32_t getRequiredCount() const { return m_RequiredCount; }
    std::int32_t getAvailableCount() const { return m_AvailableCount; }

private:
    QString m_Name;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pInstance;
    std::int32_t m_RequiredCount = 0;
    std::int32_t m_AvailableCount = 0;
};

} // namespace norva::imbuing
