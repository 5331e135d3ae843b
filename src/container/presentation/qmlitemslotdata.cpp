#include "container/presentation/qmlitemslotdata.h"

#include "contracts/formatting/amountformatters.h"

#include <algorithm>

namespace norva::container
{

TQMLItemSlotData::TQMLItemSlotData(std::uint16_t TypeID, std::uint32_t Count, const QString& Name, QObject* pParent)
    : QObject(pParent)
    , m_TypeID(TypeID)
    , m_DisplayTypeID(TypeID)
    , m_Count(Count)
    , m_Name(Name)
{
}

TQMLItemSlotData::~TQMLItemSlotData() = default;

void TQMLItemSlotData::setDisplayTypeID(std::uint16_t DisplayTypeID)
{
    if (m_DisplayTypeID != DisplayTypeID)
    {
        m_DisplayTypeID = DisplayTypeID;
        emit typeIDchanged();
    }
}

void TQMLItemSlotData::setLootvalueImageSources(const QString& UnderItem, const QString& OverItem)
{
    if (m_LootvalueImageSourceUnderItem != UnderItem || m_LootvalueImageSourceOverItem != OverItem)
    {
        m_LootvalueImageSourceUnderItem = UnderItem;
        m_LootvalueImageSourceOverItem = OverItem;
        emit lootvalueCategoryChanged();
    }
}

int TQMLItemSlotData::getTypeID() const
{
    return m_TypeID;
}

int TQMLItemSlotData::getDisplayTypeID() const
{
    return m_DisplayTypeID;
}

int TQMLItemSlotData::getCumulativeCount() const
{
    return int(std::min<std::uint32_t>(m_Count, 255));
}

QString TQMLItemSlotData::getCountString() const
{
    return contracts::buildAmountSearchText(m_Count);
}

QString TQMLItemSlotData::getTooltipString() const
{
    if (m_Name.isEmpty())
    {
        return QString();
    }
    return QStringLiteral("%1x %2").arg(contracts::formatNumberWithThousandSeparators(quint64(m_Count)), m_Name);
}

QString TQMLItemSlotData::getLootvalueImageSourceUnderItem() const
{
    return m_LootvalueImageSourceUnderItem;
}

QString TQMLItemSlotData::getLootvalueImageSourceOverItem() const
{
    return m_LootvalueImageSourceOverItem;
}

bool lessByNameThenTypeID(const QObject* pLeft, const QObject* pRight)
{
    const auto* pLeftData = qobject_cast<const TQMLItemSlotData*>(pLeft);
    const auto* pRightData = qobject_cast<const TQMLItemSlotData*>(pRight);
    if (!pLeftData || !pRightData)
    {
        return false;
    }
    const int Order = QString::compare(pLeftData->getName(), pRightData->getName(), Qt::CaseInsensitive);
    if (Order != 0)
    {
        return Order < 0;
    }
    return pLeftData->getTypeID() < pRightData->getTypeID();
}

} // namespace norva::container

#include "moc_qmlitemslotdata.cpp"
