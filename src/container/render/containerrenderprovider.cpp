#include "container/render/containerrenderprovider.h"

#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/ui/objectcategories.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "shared/textformatting.h"

#include <set>

namespace norva::container
{

namespace
{

const std::set<int>& inventorySlotIds()
{
    static const std::set<int> Slots = []
    {
        std::set<int> Ids;
        for (int Slot = TInventoryContainer::FirstSlot; Slot <= TInventoryContainer::LastSlot; ++Slot)
        {
            Ids.insert(Slot);
        }
        return Ids;
    }();
    return Slots;
}

} // namespace

TContainerRenderProvider::TContainerRenderProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
                                                   std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TContainerRenderProvider::~TContainerRenderProvider() = default;

std::map<int, TContainerSlotRenderInfo> TContainerRenderProvider::getInventorySlotRenderInfos() const
{
    std::map<int, TContainerSlotRenderInfo> Infos;
    const auto pInventory = m_pContainerStorage ? m_pContainerStorage->getInventoryContainer() : nullptr;
    for (const int Slot : inventorySlotIds())
    {
        const auto pObject = pInventory ? pInventory->getObject(Slot) : nullptr;
        QString Text;
        std::set<int> Categories;
        if (pObject)
        {
            if (const auto* pCumulative =
                    dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pObject.get());
                pCumulative && pCumulative->getCount() > 1)
            {
                Text = QString::number(pCumulative->getCount());
            }
            if (const auto* pContainer =
                    dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(pObject.get()))
            {
                if (pContainer->hasCategories())
                {
                    Categories = pContainer->getCategories();
                }
                if (pContainer->hasCount())
                {
                    Text = ::shared::formatCompactCount(pContainer->getObjectCount());
                }
            }
        }
        TContainerSlotRenderInfo& Info = Infos[Slot];
        Info.slotId = Slot;
        Info.object = pObject;
        Info.text = Text;
        Info.acceptsDrop = true;
        Info.hasObject = pObject != nullptr;
        Info.isUpdatable = true;
        Info.tutorialMarkerId = pInventory ? pInventory->getTutorialMarker(Slot) : 0;
        Info.lootContainerTooltip = appearances::lootCategoriesTooltip(Categories);
    }
    return Infos;
}

TContainerRenderInfo TContainerRenderProvider::getContainerRenderInfo(TContainerID ContainerID, bool CallerFlag) const
{
    TContainerRenderInfo Info;
    const auto pContainer = m_pContainerStorage ? m_pContainerStorage->getContainer(ContainerID) : nullptr;
    if (!pContainer)
    {
        //: Caption of a container window whose container is not open.
        Info.caption = qtTrId("container_not_found");
        return Info;
    }
    const std::uint32_t Capacity = pContainer->getNumberOfSlots();
    const std::uint32_t FirstIndex = pContainer->getIndexOfFirstObject();
    Info.caption = pContainer->getCaption();
    Info.numberOfPages = static_cast<int>(pContainer->getNumberOfPages());
    Info.currentPage = static_cast<int>(pContainer->getCurrentPage());
    Info.numberOfContainerSlots = static_cast<int>(Capacity);
    Info.numberOfFilledContainerSlots = static_cast<int>(pContainer->getNumberOfStoredObjects());
    Info.indexOfFirstVisibleObject = static_cast<int>(FirstIndex);
    Info.levelUpButtonVisible = pContainer->hasParentContainer();
    Info.searchButtonVisible = pContainer->hasDepotSearch();
    Info.isUpdatable = pContainer->isUpdatable();
    Info.callerFlag = CallerFlag;
    Info.hasPossiblyMorePages = pContainer->hasPossiblyMorePages();
    Info.containerObject = pContainer->getContainerObject();
    Info.objects = pContainer->getObjects();

    QList<int> Markers;
    bool AnyMarker = false;
    for (std::uint32_t Position = 0; Position < Capacity; ++Position)
    {
        const int Marker = pContainer->getTutorialMarker(FirstIndex + Position);
        AnyMarker = AnyMarker || Marker != 0;
        Markers.append(Marker);
    }
    if (AnyMarker)
    {
        Info.tutorialMarkerIds = Markers;
    }
    return Info;
}

} // namespace norva::container
