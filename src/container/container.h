#pragma once

#include "container/containerid.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::container
{

// One open container window as the server described it: its object and name, its flags, and the
// objects of the page shown. Indexes in the server's changes count over the whole container and
// are mapped onto the page shown.
class TContainer
{
public:
    using TObject = std::shared_ptr<norva::appearances::TAppearanceInstance>;

    struct TDescription
    {
        TContainerID containerId = 0;
        TObject containerObject;
        QString name;
        std::uint32_t numberOfSlots = 0;
        bool hasParentContainer = false;
        bool hasDepotSearch = false;
        bool isUpdatable = false;
        bool isPaginated = false;
        std::uint32_t totalNumberOfObjects = 0;
        std::uint32_t indexOfFirstObject = 0;
        std::vector<TObject> objects;
    };

    explicit TContainer(TDescription Description);
    TContainer(const TContainer&) = default;
    virtual ~TContainer();

    virtual TContainerID getContainerID() const;
    virtual TObject getContainerObject() const;
    virtual QString getName() const;
    // The name with every word capitalised.
    virtual QString getCaption() const;
    // The name is "Browse Field", in any letter case.
    virtual bool isBrowseField() const;
    virtual std::uint32_t getNumberOfSlots() const;
    virtual bool hasParentContainer() const;
    virtual bool hasDepotSearch() const;
    virtual bool isUpdatable() const;
    virtual bool isPaginated() const;
    // The server counts 65535 objects or more.
    virtual bool hasPossiblyMorePages() const;
    virtual std::uint32_t getTotalNumberOfObjects() const;
    virtual std::uint32_t getIndexOfFirstObject() const;
    virtual std::vector<TObject> getObjects() const;
    virtual void appendObject(const TObject& pObject);
    virtual void changeObject(std::uint32_t Index, const TObject& pObject);
    // Removes the object when the index lies on the page shown; the total drops in any case.
    virtual void deleteObject(std::uint32_t Index);
    // Keeps at most a page of objects; the total grows.
    virtual void insertObject(std::uint32_t Index, const TObject& pObject);
    // Empty beyond the stored objects; the position counts within the page.
    virtual TObject getObject(std::uint32_t Position) const;
    // The index modulo the number of slots; the index itself without slots.
    virtual std::uint32_t getPositionInPage(std::uint32_t Index) const;
    virtual std::uint32_t getIndexOfFirstObjectOfNextPage() const;
    virtual std::uint32_t getIndexOfFirstObjectOfPreviousPage() const;
    virtual std::uint32_t getNumberOfPages() const;
    virtual std::uint32_t getCurrentPage() const;
    virtual bool isLastPage() const;
    virtual bool isFirstPage() const;
    virtual std::uint32_t getNumberOfStoredObjects() const;
    virtual void incrementTotalNumberOfObjects();
    virtual void decrementTotalNumberOfObjects();
    // The tutorial marker shown on the slot of an index over the whole container.
    virtual void setTutorialMarker(std::int32_t MarkerID, std::uint32_t Index);
    // 0 for none.
    virtual std::int32_t getTutorialMarker(std::uint32_t Index) const;
    virtual void clearTutorialMarkers();

private:
    TContainerID m_ContainerID;
    TObject m_pContainerObject;
    QString m_Name;
    QString m_Caption;
    std::uint32_t m_NumberOfSlots;
    bool m_IsBrowseField;
    bool m_HasParentContainer;
    bool m_HasDepotSearch;
    bool m_IsUpdatable;
    bool m_IsPaginated;
    bool m_HasPossiblyMorePages;
    std::uint32_t m_TotalNumberOfObjects;
    std::uint32_t m_IndexOfFirstObject;
    std::vector<TObject> m_Objects;
    std::map<std::uint32_t, std::int32_t> m_SlotTutorialMarkerIDs;
};

} // namespace norva::container
