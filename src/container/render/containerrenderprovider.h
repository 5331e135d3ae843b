#pragma once

#include "container/containerid.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}
namespace norva::config
{
class TClientOptions;
}

namespace norva::container
{

class TContainerStorage;

// What one inventory slot shows.
struct TContainerSlotRenderInfo
{
    int slotId = 0;
    std::shared_ptr<appearances::TAppearanceInstance> object;
    // The count shown on the slot; empty when none.
    QString text;
    bool acceptsDrop = true;
    bool hasObject = false;
    bool isUpdatable = true;
    int tutorialMarkerId = 0;
    // Empty unless the object is a container with quick-loot categories.
    QString lootContainerTooltip;
};

// What one open container window shows.
struct TContainerRenderInfo
{
    QString caption;
    int numberOfPages = 0;
    int currentPage = 0;
    int numberOfContainerSlots = 0;
    int numberOfFilledContainerSlots = 0;
    int indexOfFirstVisibleObject = 0;
    bool levelUpButtonVisible = false;
    bool searchButtonVisible = false;
    bool isUpdatable = false;
    // Handed back unchanged from the request.
    bool callerFlag = false;
    bool hasPossiblyMorePages = false;
    // The container's own object: the icon of its window.
    std::shared_ptr<appearances::TAppearanceInstance> containerObject;
    std::vector<TContainerSlotRenderInfo> slotRecords;
    std::vector<std::shared_ptr<appearances::TAppearanceInstance>> objects;
    // One per container slot, or empty when no slot has a marker.
    QList<int> tutorialMarkerIds;
};

// Builds the records of the inventory slots and of the open containers from the container
// storage. Keeps no state between calls. GUI thread only.
class TContainerRenderProvider
{
public:
    TContainerRenderProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
                             std::shared_ptr<config::TClientOptions> pClientOptions);
    virtual ~TContainerRenderProvider();

    // The eleven inventory slots by slot id, 1 to 11.
    virtual std::map<int, TContainerSlotRenderInfo> getInventorySlotRenderInfos() const;
    // An unknown id gives a record captioned "not found" with every number 0 and every flag false.
    virtual TContainerRenderInfo getContainerRenderInfo(TContainerID ContainerID, bool CallerFlag) const;

private:
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace norva::container
