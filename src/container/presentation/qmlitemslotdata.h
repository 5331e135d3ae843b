#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

namespace norva::container
{

// One entry of an object-type list for QML: the type, the amount and the name.
class TQMLItemSlotData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int typeID READ getTypeID NOTIFY typeIDchanged FINAL)
    Q_PROPERTY(int displayTypeID READ getDisplayTypeID NOTIFY typeIDchanged FINAL)
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount NOTIFY countChanged FINAL)
    Q_PROPERTY(QString countString READ getCountString NOTIFY countChanged FINAL)
    Q_PROPERTY(QString tooltipString READ getTooltipString NOTIFY countChanged FINAL)
    Q_PROPERTY(QString lootvalueImageSourceUnderItem READ getLootvalueImageSourceUnderItem
                   NOTIFY lootvalueCategoryChanged FINAL)
    Q_PROPERTY(QString lootvalueImageSourceOverItem READ getLootvalueImageSourceOverItem
                   NOTIFY lootvalueCategoryChanged FINAL)

public:
    TQMLItemSlotData(std::uint16_t TypeID, std::uint32_t Count, const QString& Name, QObject* pParent = nullptr);
    ~TQMLItemSlotData() override;

    // The type whose picture is shown in place of the entry's own.
    void setDisplayTypeID(std::uint16_t DisplayTypeID);
    void setLootvalueImageSources(const QString& UnderItem, const QString& OverItem);

    int getTypeID() const;
    int getDisplayTypeID() const;
    std::uint32_t getCount() const { return m_Count; }
    QString getName() const { return m_Name; }
    // The amount, at most 255.
    int getCumulativeCount() const;
    // Every way a search field may write the amount.
    QString getCountString() const;
    // "<amount>x <name>"; empty without a name.
    QString getTooltipString() const;
    QString getLootvalueImageSourceUnderItem() const;
    QString getLootvalueImageSourceOverItem() const;

signals:
    void typeIDchanged();
    void countChanged();
    void lootvalueCategoryChanged();

private:
    std::uint16_t m_TypeID;
    std::uint16_t m_DisplayTypeID;
    std::uint32_t m_Count;
    QString m_Name;
    QString m_LootvalueImageSourceUnderItem;
    QString m_LootvalueImageSourceOverItem;
};

// Orders two TQMLItemSlotData by name ignoring letter case, then by type id.
bool lessByNameThenTypeID(const QObject* pLeft, const QObject* pRight);

} // namespace norva::container
