#pragma once

#include <QObject>
#include <QString>

namespace norva::imbuing
{

// One slot button of the imbuing dialog: which slot it is, whether it is the chosen one, whether
// the item has that slot, and its picture (the imbuement's icon, empty or locked).
class TQmlImbuementSlots : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotId READ getSlotId WRITE setSlotId NOTIFY changed)
    Q_PROPERTY(bool isActiveInUi READ isActiveInUi WRITE setIsActiveInUi NOTIFY changed)
    Q_PROPERTY(
        bool isAvailableForImbuement READ isAvailableForImbuement WRITE setIsAvailableForImbuement NOTIFY changed)
    Q_PROPERTY(QString imageSource READ getImageSource WRITE setImageSource NOTIFY changed)

public:
    explicit TQmlImbuementSlots(QObject* pParent = nullptr);
    ~TQmlImbuementSlots() override;

    uint getSlotId() const { return m_SlotId; }
    void setSlotId(uint SlotId);
    bool isActiveInUi() const { return m_IsActiveInUi; }
    void setIsActiveInUi(bool Active);
    bool isAvailableForImbuement() const { return m_IsAvailableForImbuement; }
    void setIsAvailableForImbuement(bool Available);
    const QString& getImageSource() const { return m_ImageSource; }
    void setImageSource(const QString& Source);

signals:
    void changed();

private:
    uint m_SlotId = 0;
    bool m_IsActiveInUi = false;
    bool m_IsAvailableForImbuement = false;
    QString m_ImageSource;
};

} // namespace norva::imbuing
