#pragma once

#include <QList>
#include <QObject>
#include <QQmlContext> // declares QList<QObject*> a metatype, before moc's code for this class uses it
#include <QString>

#include <cstdint>

namespace norva::gamewindow
{

// One tracked item as the loot tracker lists it: its name, value and drop count, when tracking
// began, and its recent drops (TQmlDroppedLoot, newest first), which it owns.
class TQmlTrackedItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ getAppearanceTypeID CONSTANT)
    Q_PROPERTY(QString itemName READ getItemName CONSTANT)
    Q_PROPERTY(uint objectID READ getObjectID CONSTANT)
    Q_PROPERTY(QString trackingStartTime READ getTrackingStartTime CONSTANT)
    Q_PROPERTY(QString itemValueString READ getItemValueString NOTIFY itemValueChanged)
    Q_PROPERTY(int dropCount READ getDropCount NOTIFY dropCountChanged)
    Q_PROPERTY(QString dropCountString READ getDropCountString NOTIFY dropCountChanged)
    Q_PROPERTY(QList<QObject*> lootDrops READ getLootDrops NOTIFY lootDropsChanged)

public:
    TQmlTrackedItem(std::uint16_t ObjectType, QString ItemName, int DropCount, QString TrackingStartTime,
                    QObject* pParent = nullptr);
    ~TQmlTrackedItem() override;

    std::uint16_t getObjectType() const { return m_ObjectType; }
    int getAppearanceTypeID() const { return m_ObjectType; }
    uint getObjectID() const { return m_ObjectType; }
    const QString& getItemName() const { return m_ItemName; }
    const QString& getTrackingStartTime() const { return m_TrackingStartTime; }
    quint64 getItemValue() const { return m_ItemValue; }
    QString getItemValueString() const;
    int getDropCount() const { return m_DropCount; }
    QString getDropCountString() const;
    const QList<QObject*>& getLootDrops() const { return m_LootDrops; }

    // Emits itemValueChanged when the value differs.
    void setItemValue(quint64 Value);
    // Emits dropCountChanged when the count differs.
    void setDropCount(int Count);
    // Takes the new drop objects; the old ones are deleted after lootDropsChanged.
    void replaceLootDrops(QList<QObject*> Drops);

signals:
    void dropCountChanged();
    void lootDropsChanged();
    void itemValueChanged();

private:
    std::uint16_t m_ObjectType = 0;
    QString m_ItemName;
    QString m_TrackingStartTime;
    quint64 m_ItemValue = 0;
    int m_DropCount = 0;
    QList<QObject*> m_LootDrops;
};

} // namespace norva::gamewindow
