#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace norva::test
{

// An object a character carries, or a container with its objects: an appearance id of the
// generated asset set, and for piles and vials its count or liquid.
struct TLocalWorldThing
{
    uint16_t typeId = 0;
    uint8_t count = 1;
    // The upgrade tier of an object whose type has tiers (the axe); 0 for every other.
    uint8_t tier = 0;
    QString name;
    uint8_t slotsPerPage = 0;
    bool paginated = false;
    std::vector<std::shared_ptr<TLocalWorldThing>> contents;
    TLocalWorldThing* parent = nullptr;

    bool isContainer() const;

    static std::shared_ptr<TLocalWorldThing> make(uint32_t TypeId, uint8_t Count = 1);
    // A container of one of the generated asset set's container types, named as its type, with its
    // page size.
    static std::shared_ptr<TLocalWorldThing> makeContainer(uint32_t TypeId, uint8_t SlotsPerPage, bool Paginated);
    // Puts Thing into Container at Index, or at its end when Index lies past it.
    static void put(const std::shared_ptr<TLocalWorldThing>& Container, const std::shared_ptr<TLocalWorldThing>& Thing,
                    size_t Index);
};

} // namespace norva::test
