#include "cyclopedia/ui/map/cyclopediamapselectioninfo.h"

#include "contracts/formatting/amountformatters.h"

#include <algorithm>
#include <utility>

using norva::contracts::formatNumberWithThousandSeparators;

namespace norva::cyclopedia
{

using norva::qmlcomponents::TNorvaEnumsQmlType;

TCyclopediaCreatureInfo::TCyclopediaCreatureInfo(uint16_t RaceId, QString RaceName, bool Unknown, QObject* pParent)
    : QObject(pParent)
    , m_RaceId(RaceId)
    , m_RaceName(std::move(RaceName))
    , m_Unknown(Unknown)
{
}

TCyclopediaCreatureOccurrencesInfo::TCyclopediaCreatureOccurrencesInfo(TCyclopediaCreatureOccurrencesRecord Record,
                                                                       QObject* pParent)
    : QObject(pParent)
    , m_Record(std::move(Record))
{
    for (int Category = 0; Category < 3; ++Category)
    {
        const auto Entries = m_Record.creatures.find(Category);
        if (Entries == m_Record.creatures.end())
        {
            continue;
        }
        for (const auto& Entry : Entries->second)
        {
            m_Lists[Category].append(new TCyclopediaCreatureInfo(Entry.raceId, Entry.name, Entry.unknown, this));
        }
    }
}

ICyclopediaMapSelectionInfo::ICyclopediaMapSelectionInfo(QObject* pParent)
    : QObject(pParent)
{
}

ICyclopediaMapSelectionInfo::~ICyclopediaMapSelectionInfo() = default;

TCyclopediaMapSelectionInfoArea::TCyclopediaMapSelectionInfoArea(QObject* pParent)
    : ICyclopediaMapSelectionInfo(pParent)
{
}

TNorvaEnumsQmlType::ECyclopediaMapSelectionType TCyclopediaMapSelectionInfoArea::getSelectionType() const
{
    return TNorvaEnumsQmlType::SelectionTypeArea;
}

QString TCyclopediaMapSelectionInfoArea::getAreaDonationString() const
{
    return formatNumberWithThousandSeparators(quint64(m_Area.donatedAmount));
}

QString TCyclopediaMapSelectionInfoArea::getAreaDonationThreshold() const
{
    return formatNumberWithThousandSeparators(quint64(m_Area.donationThreshold));
}

double TCyclopediaMapSelectionInfoArea::getPercentUnlockedImprovedRespawn() const
{
    if (m_Area.donationThreshold == 0)
    {
        return 0.0;
    }
    return std::min(1.0, static_cast<double>(m_Area.donatedAmount) / static_cast<double>(m_Area.donationThreshold));
}

TCyclopediaMapSelectionInfoSubArea::TCyclopediaMapSelectionInfoSubArea(QObject* pParent)
    : TCyclopediaMapSelectionInfoArea(pParent)
{
}

TNorvaEnumsQmlType::ECyclopediaMapSelectionType TCyclopediaMapSelectionInfoSubArea::getSelectionType() const
{
    return TNorvaEnumsQmlType::SelectionTypeSubArea;
}

void TCyclopediaMapSelectionInfoSubArea::update(const TCyclopediaMapSubAreaRecord& Record)
{
    m_SubArea = Record;
    setAreaRecord(Record.area);
    emit TCyclopediaMapSelectionInfoArea::infoChanged();
    TCyclopediaCreatureOccurrencesInfo* pPrevious = m_pCreatureOccurrences;
    m_pCreatureOccurrences = new TCyclopediaCreatureOccurrencesInfo(Record.creatureOccurrences, this);
    emit infoChanged();
    if (pPrevious)
    {
        pPrevious->deleteLater();
    }
}

TCyclopediaMapSelectionInfoPassage::TCyclopediaMapSelectionInfoPassage(QObject* pParent)
    : ICyclopediaMapSelectionInfo(pParent)
{
}

TNorvaEnumsQmlType::ECyclopediaMapSelectionType TCyclopediaMapSelectionInfoPassage::getSelectionType() const
{
    return TNorvaEnumsQmlType::SelectionTypePassage;
}

void TCyclopediaMapSelectionInfoPassage::update(const TCyclopediaMapPassageRecord& Record)
{
    m_Passage = Record;
    const QList<QObject*> Previous = std::exchange(m_Reachable, {});
    for (const auto& Entry : m_Passage.reachableSubAreas)
    {
        m_Reachable.append(new TCyclopediaCreatureOccurrencesInfo(Entry.second, this));
    }
    emit infoChanged();
    for (QObject* pObject : Previous)
    {
        pObject->deleteLater();
    }
}

} // namespace norva::cyclopedia

#include "moc_cyclopediamapselectioninfo.cpp"
