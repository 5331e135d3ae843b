#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::gamewindow
{

// One equipment slot as the inventory panel's QML shows it: the slot's background image and the
// object in it (its appearance type and stack count), which the panel replaces on every change.
class TInventorySlotQmlInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int slotId READ getSlotId CONSTANT FINAL)
    Q_PROPERTY(QString backgroundImage READ getBackgroundImage CONSTANT FINAL)
    Q_PROPERTY(bool hasObject READ hasObject NOTIFY objectChanged FINAL)
    Q_PROPERTY(int objectTypeId READ getObjectTypeId NOTIFY objectChanged FINAL)
    Q_PROPERTY(int objectCount READ getObjectCount NOTIFY objectChanged FINAL)

public:
    TInventorySlotQmlInformation(int SlotId, QString BackgroundImage);
    ~TInventorySlotQmlInformation() override;

    int getSlotId() const { return m_SlotId; }
    const QString& getBackgroundImage() const { return m_BackgroundImage; }
    bool hasObject() const { return m_pObject != nullptr; }
    // The object's appearance type id; 0 for an empty slot.
    int getObjectTypeId() const;
    // The count of a stackable object; 0 for an empty slot or an object that does not stack.
    int getObjectCount() const;
    const std::shared_ptr<norva::appearances::TAppearanceInstance>& getObject() const { return m_pObject; }
    // Announces only a different object.
    void setObject(const std::shared_ptr<norva::appearances::TAppearanceInstance>& pObject);

signals:
    void objectChanged();

private:
    const int m_SlotId;
    const QString m_BackgroundImage;
    std::shared_ptr<norva::appearances::TAppearanceInstance> m_pObject;
};

} // namespace norva::gamewindow
