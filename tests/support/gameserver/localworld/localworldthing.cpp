#include "support/gameserver/localworld/localworldthing.h"

#include "support/assetgen/assetgenerator.h"
#include "support/gameserver/localworld/localworldobjects.h"

#include <algorithm>

namespace norva::test
{

bool TLocalWorldThing::isContainer() const
{
    return isLocalWorldContainerType(typeId);
}

std::shared_ptr<TLocalWorldThing> TLocalWorldThing::make(uint32_t TypeId, uint8_t Count)
{
    auto pThing = std::make_shared<TLocalWorldThing>();
    pThing->typeId = static_cast<uint16_t>(TypeId);
    pThing->count = Count;
    return pThing;
}

std::shared_ptr<TLocalWorldThing> TLocalWorldThing::makeContainer(uint32_t TypeId, uint8_t SlotsPerPage,
                                                                  bool Paginated)
{
    auto pThing = make(TypeId);
    pThing->name = assetgen::objectName(TypeId);
    pThing->slotsPerPage = SlotsPerPage;
    pThing->paginated = Paginated;
    return pThing;
}

void TLocalWorldThing::put(const std::shared_ptr<TLocalWorldThing>& Container,
                           const std::shared_ptr<TLocalWorldThing>& Thing, size_t Index)
{
    Thing->parent = Container.get();
    auto& Contents = Container->contents;
    Contents.insert(Contents.begin() + static_cast<std::ptrdiff_t>(std::min(Index, Contents.size())), Thing);
}

} // namespace norva::test
