#pragma once

#include "contracts/types/inspectobjectdata.h"
#include "qmlcomponents/appearanceinstanceinfoqmltypes.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::contracts
{

// One inspected object, or the inspected player's outfit, as the inspect dialogs show it: its
// name, its details as an HTML table and as plain text for the clipboard, its imbuement icons, the
// picture of its inventory slot and what the renderer needs to draw it. Every text from the
// server is escaped before it goes into the table, so a label or value shows as written.
class TInspectObjectQMLData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString objectName READ getObjectName CONSTANT)
    Q_PROPERTY(QString objectInformation READ getObjectInformation CONSTANT)
    Q_PROPERTY(QString textOnSprite READ getTextOnSprite CONSTANT)
    Q_PROPERTY(QStringList imbumentIcons READ getImbuementIcons CONSTANT)
    Q_PROPERTY(QString backgroundImageUrl READ getBackgroundImageUrl CONSTANT)
    Q_PROPERTY(QString clipboardReadyText READ getClipboardReadyText CONSTANT)
    Q_PROPERTY(uint appearanceID READ getAppearanceID CONSTANT)
    Q_PROPERTY(uint objectCount READ getObjectCount CONSTANT)
    Q_PROPERTY(uint objectUpgradeTier READ getObjectUpgradeTier CONSTANT)
    Q_PROPERTY(
        norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType CONSTANT)
    Q_PROPERTY(norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection CONSTANT)
    Q_PROPERTY(QColor headColor READ getHeadColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ getLegsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ getDetailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ getFirstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ getSecondAddOn CONSTANT)

public:
    using ELiquidType = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType;
    using EHookDirection = norva::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection;

    // An empty entry that only shows the picture of its slot.
    explicit TInspectObjectQMLData(int InventorySlot, QObject* pParent = nullptr);
    explicit TInspectObjectQMLData(const contracts::TInspectObjectData& Data, QObject* pParent = nullptr);

    // Shadows QObject::objectName on purpose: QML reads the inspected object's name by this name.
    const QString& getObjectName() const { return m_ObjectName; }
    const QString& getObjectInformation() const { return m_ObjectInformation; }
    const QString& getTextOnSprite() const { return m_TextOnSprite; }
    const QStringList& getImbuementIcons() const { return m_ImbuementIcons; }
    QString getBackgroundImageUrl() const;
    const QString& getClipboardReadyText() const { return m_ClipboardReadyText; }
    int getInventorySlot() const { return m_InventorySlot; }
    const std::shared_ptr<norva::appearances::TAppearanceInstance>& getAppearance() const { return m_pAppearance; }
    uint getAppearanceID() const;
    uint getObjectCount() const;
    uint getObjectUpgradeTier() const;
    ELiquidType getLiquidType() const;
    EHookDirection getHookDirection() const;
    // Invalid colours and no addons unless the appearance is a dressed outfit.
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool getFirstAddOn() const;
    bool getSecondAddOn() const;

    // The details as a two-column HTML table, label and value escaped.
    static QString buildObjectInformation(const contracts::TInspectObjectData::Details& Details);
    // The heading line with the name, then one "label: value" line per detail.
    static QString buildClipboardText(const QString& Name, const contracts::TInspectObjectData::Details& Details);

private:
    QString m_ObjectName;
    QString m_ObjectInformation;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pAppearance;
    QString m_TextOnSprite;
    QStringList m_ImbuementIcons;
    int m_InventorySlot = contracts::TInspectObjectData::NoInventorySlot;
    QString m_ClipboardReadyText;
};

} // namespace norva::contracts
