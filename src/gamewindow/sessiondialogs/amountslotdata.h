#pragma once

#include <QObject>

#include <cstdint>

namespace norva::gamewindow
{

// The object that the amount dialog shows and the amount currently chosen for it: the count
// changes while the player turns the chooser, and countChanged tells QML.
class TAmountSlotData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeID READ getTypeID NOTIFY typeIDchanged FINAL)
    Q_PROPERTY(int displayTypeID READ getDisplayTypeID NOTIFY typeIDchanged FINAL)
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount NOTIFY countChanged FINAL)

public:
    TAmountSlotData(uint16_t TypeID, uint32_t Count);
    ~TAmountSlotData() override;

    int getTypeID() const { return m_TypeID; }
    int getDisplayTypeID() const { return m_DisplayTypeID; }
    // The count as a cumulative object shows it: at most 255.
    int getCumulativeCount() const;
    uint32_t getCount() const { return m_Count; }
    void setCount(uint32_t Count) { m_Count = Count; }

signals:
    void typeIDchanged();
    void countChanged();

private:
    uint16_t m_TypeID;
    uint16_t m_DisplayTypeID;
    uint32_t m_Count;
};

} // namespace norva::gamewindow
