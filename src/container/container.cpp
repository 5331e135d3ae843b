#include "container/container.h"

#include "shared/textformatting.h"

#include <cmath>

namespace norva::container
{

namespace
{

constexpr std::uint32_t PossiblyMorePagesTotal = 65535;

} // namespace

TContainer::TContainer(TDescription Description)
    : m_ContainerID(Description.containerId)
    , m_pContainerObject(std::move(Description.containerObject))
    , m_Name(std::move(Description.name))
    , m_Caption(::shared::capitalizeWords(m_Name))
    , m_NumberOfSlots(Description.numberOfSlots)
    , m_IsBrowseField(m_Name.compare(QStringLiteral("Browse Field"), Qt::CaseInsensitive) == 0)
    , m_HasParentContainer(Description.hasParentContainer)
    , m_HasDepotSearch(Description.hasDepotSearch)
    , m_IsUpdatable(Description.isUpdatable)
    , m_IsPaginated(Description.isPaginated)
    , m_HasPossiblyMorePages(Description.totalNumberOfObjects >= PossiblyMorePagesTotal)
    , m_TotalNumberOfObjects(Description.totalNumberOfObjects)
    , m_IndexOfFirstObject(Description.indexOfFirstObject)
    , m_Objects(std::move(Description.objects))
{
}

TContainer::~TContainer() = default;

TContainerID TContainer::getContainerID() const
{
    return m_ContainerID;
}

TContainer::TObject TContainer::getContainerObject() const
{
    return m_pContainerObject;
}

QString TContainer::getName() const
{
    return m_Name;
}

QString TContainer::getCaption() const
{
    return m_Caption;
}

bool TContainer::isBrowseField() const
{
    return m_IsBrowseField;
}

std::uint32_t TContainer::getNumberOfSlots() const
{
    return m_NumberOfSlots;
}

bool TContainer::hasParentContainer() const
{
    return m_HasParentContainer;
}

bool TContainer::hasDepotSearch() const
{
    return m_HasDepotSearch;
}

bool TContainer::isUpdatable() const
{
    return m_IsUpdatable;
}

bool TContainer::isPaginated() const
{
    return m_IsPaginated;
}

bool TContainer::hasPossiblyMorePages() const
{
    return m_HasPossiblyMorePages;
}

std::uint32_t TContainer::getTotalNumberOfObjects() const
{
    return m_TotalNumberOfObjects;
}

std::uint32_t TContainer::getIndexOfFirstObject() const
{
    return m_IndexOfFirstObject;
}

std::vector<TContainer::TObject> TContainer::getObjects() const
{
    return m_Objects;
}

void TContainer::appendObject(const TObject& pObject)
{
    m_Objects.push_back(pObject);
}

void TContainer::changeObject(std::uint32_t Index, const TObject& pObject)
{
    const std::uint32_t Position = getPositionInPage(Index);
    if (Position < m_Objects.size())
    {
        m_Objects[Position] = pObject;
    }
}

void TContainer::deleteObject(std::uint32_t Index)
{
    const std::uint32_t Position = getPositionInPage(Index);
    if (Index >= m_IndexOfFirstObject && Index < m_IndexOfFirstObject + m_NumberOfSlots && Position < m_Objects.size())
    {
        m_Objects.erase(m_Objects.begin() + Position);
    }
    decrementTotalNumberOfObjects();
}

void TContainer::insertObject(std::uint32_t Index, const TObject& pObject)
{
    const std::uint32_t Position = std::min<std::uint32_t>(getPositionInPage(Index), std::uint32_t(m_Objects.size()));
    m_Objects.insert(m_Objects.begin() + Position, pObject);
    while (m_Objects.size() > m_NumberOfSlots)
    {
        m_Objects.pop_back();
    }
    incrementTotalNumberOfObjects();
}

TContainer::TObject TContainer::getObject(std::uint32_t Position) const
{
    return Position < m_Objects.size() ? m_Objects[Position] : nullptr;
}

std::uint32_t TContainer::getPositionInPage(std::uint32_t Index) const
{
    return m_NumberOfSlots == 0 ? Index : Index % m_NumberOfSlots;
}

std::uint32_t TContainer::getIndexOfFirstObjectOfNextPage() const
{
    return isLastPage() ? m_IndexOfFirstObject : m_IndexOfFirstObject + m_NumberOfSlots;
}

std::uint32_t TContainer::getIndexOfFirstObjectOfPreviousPage() const
{
    return isFirstPage() ? 0 : m_IndexOfFirstObject - m_NumberOfSlots;
}

std::uint32_t TContainer::getNumberOfPages() const
{
    if (!m_IsPaginated)
    {
        return 0;
    }
    if (m_NumberOfSlots == 0)
    {
        // A page without slots comes only from a faulty description; it is shown as a single page.
        return 1;
    }
    const auto Pages = std::uint32_t(std::ceil(float(m_TotalNumberOfObjects) / float(m_NumberOfSlots)));
    return Pages < 2 ? 1 : Pages;
}

std::uint32_t TContainer::getCurrentPage() const
{
    if (!m_IsPaginated)
    {
        return 0;
    }
    return m_NumberOfSlots == 0 ? 1 : m_IndexOfFirstObject / m_NumberOfSlots + 1;
}

bool TContainer::isLastPage() const
{
    return getCurrentPage() == getNumberOfPages();
}

bool TContainer::isFirstPage() const
{
    return getCurrentPage() == 1;
}

std::uint32_t TContainer::getNumberOfStoredObjects() const
{
    return std::uint32_t(m_Objects.size());
}

void TContainer::incrementTotalNumberOfObjects()
{
    ++m_TotalNumberOfObjects;
}

void TContainer::decrementTotalNumberOfObjects()
{
    --m_TotalNumberOfObjects;
}

} // namespace norva::container

namespace norva::container
{

void TContainer::setTutorialMarker(std::int32_t MarkerID, std::uint32_t Index)
{
    m_SlotTutorialMarkerIDs[Index] = MarkerID;
}

std::int32_t TContainer::getTutorialMarker(std::uint32_t Index) const
{
    const auto Found = m_SlotTutorialMarkerIDs.find(Index);
    return Found != m_SlotTutorialMarkerIDs.end() ? Found->second : 0;
}

void TContainer::clearTutorialMarkers()
{
    m_SlotTutorialMarkerIDs.clear();
}

} // namespace norva::container
