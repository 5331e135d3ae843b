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

namespace norva::container
{

// What one inventory slot shows.
struct TContainerSlotData
{
    std::uint32_t slotID = 0;
    std::shared_ptr<norva::appearances::TAppearanceInstance> object;
    // Drawn on the slot; the renderers put a pile's size there when it is above 1.
    QString text;
    bool acceptsDrop = false;
    // For the renderers only; QML reads the object itself.
    bool hasObject = false;
    bool isUpdatable = false;
    std::int32_t tutorialMarkerID = 0;
    QString lootContainerTooltip;
};

// One inventory slot for QML: the object in it and how the slot is drawn. Every property group
// announces only its own changes; the object counts as unchanged while it is the same instance.
class TContainerSlotQmlInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotID READ getSlotID NOTIFY slotIDChanged FINAL)
    Q_PROPERTY(uint objectID READ getObjectID NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(uint upgradeTier READ getUpgradeTier NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY appearanceChanged FINAL)
    Q_PROPERTY(QString text READ getText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool acceptsDrop READ getAcceptsDrop NOTIFY acceptsDropChanged FINAL)
    Q_PROPERTY(bool isUpdatable READ getIsUpdatable NOTIFY isUpdatableChanged FINAL)
    Q_PROPERTY(QString backgroundImage READ getBackgroundImage NOTIFY backgroundImageChanged FINAL)
    Q_PROPERTY(int tutorialMarkerID READ getTutorialMarkerID NOTIFY tutorialMarkerIDChanged FINAL)
    Q_PROPERTY(QString lootContainerTooltip READ getLootContainerTooltip NOTIFY lootContainerTooltipChanged FINAL)

public:
    explicit TContainerSlotQmlInformation(QObject* pParent = nullptr);
    ~TContainerSlotQmlInformation() override;

    void setSlotData(const TContainerSlotData& Data);
    const TContainerSlotData& getSlotData() const { return m_Data; }
    void setBackgroundImage(const QString& Path);

    uint getSlotID() const;
    uint getObjectID() const;
    // A pile's size, otherwise 1 (also for an empty slot).
    uint getObjectCount() const;
    uint getUpgradeTier() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const;
    norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const;
    QString getText() const;
    bool getAcceptsDrop() const;
    bool getIsUpdatable() const;
    QString getBackgroundImage() const;
    int getTutorialMarkerID() const;
    QString getLootContainerTooltip() const;

signals:
    void slotIDChanged();
    void textChanged();
    void appearanceChanged();
    void acceptsDropChanged();
    void backgroundImageChanged();
    void isUpdatableChanged();
    void tutorialMarkerIDChanged();
    void lootContainerTooltipChanged();

private:
    TContainerSlotData m_Data;
    QString m_BackgroundImage;
};

} // namespace norva::container
