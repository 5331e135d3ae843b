#include "gamewindow/analysers/qmltrackeditem.h"

#include "contracts/formatting/amountformatters.h"

#include <QLocale>
#include <QQmlEngine>

using norva::contracts::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString;

namespace norva::gamewindow
{

TQmlTrackedItem::TQmlTrackedItem(std::uint16_t ObjectType, QString ItemName, int DropCount, QString TrackingStartTime,
                                 QObject* pParent)
    : QObject(pParent)
    , m_ObjectType(ObjectType)
    , m_ItemName(std::move(ItemName))
    , m_TrackingStartTime(std::move(TrackingStartTime))
    , m_DropCount(DropCount)
{
}

TQmlTrackedItem::~TQmlTrackedItem()
{
    qDeleteAll(m_LootDrops);
}

QString TQmlTrackedItem::getItemValueString() const
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(qulonglong(m_ItemValue));
}

QString TQmlTrackedItem::getDropCountString() const
{
    // A negative count from a damaged file shows as 0, not as a wrapped huge number.
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        std::uint32_t(m_DropCount > 0 ? m_DropCount : 0));
}

void TQmlTrackedItem::setItemValue(quint64 Value)
{
    if (m_ItemValue != Value)
    {
        m_ItemValue = Value;
        emit itemValueChanged();
    }
}

void TQmlTrackedItem::setDropCount(int Count)
{
    if (m_DropCount != Count)
    {
        m_DropCount = Count;
        emit dropCountChanged();
    }
}

void TQmlTrackedItem::replaceLootDrops(QList<QObject*> Drops)
{
    for (QObject* pDrop : Drops)
    {
        pDrop->setParent(this);
        QQmlEngine::setObjectOwnership(pDrop, QQmlEngine::CppOwnership);
    }
    const QList<QObject*> Old = m_LootDrops;
    m_LootDrops = std::move(Drops);
    emit lootDropsChanged();
    qDeleteAll(Old);
}

} // namespace norva::gamewindow

#include "moc_qmltrackeditem.cpp"
