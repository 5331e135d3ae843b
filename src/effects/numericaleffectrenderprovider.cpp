#include "effects/numericaleffectrenderprovider.h"

#include "effects/effectstorage.h"
#include "worldmap/model/worldmapstorage.h"

namespace norva::effects
{

TNumericalEffectRenderProvider::TNumericalEffectRenderProvider(
    std::shared_ptr<TEffectStorage> pEffectStorage, std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TNumericalEffectRenderProvider::~TNumericalEffectRenderProvider() = default;

std::vector<TNumericalEffectEntry>
TNumericalEffectRenderProvider::getNumericalEffectEntries(const worldmap::TWorldMapCoordinate& Field) const
{
    std::vector<TNumericalEffectEntry> Entries;
    const auto End = m_pEffectStorage->getNumericalEffectsEnd(Field);
    for (auto It = m_pEffectStorage->getNumericalEffectsBegin(Field); It != End; ++It)
    {
        const auto& pEffect = *It;
        Entries.push_back({pEffect->getProgress(), QString::number(pEffect->getValue()), pEffect->getColor()});
    }
    return Entries;
}

TNumericalEffectFieldEntryList
TNumericalEffectRenderProvider::getNumericalEffectsInVolume(const worldmap::TWorldMapCuboid& Volume, int Floor) const
{
    const int FirstFloor = Volume.getHighestTopLeftCoordinate().getZ();
    const int LastFloor = FirstFloor + Volume.getExtent().getZ() - 1;
    TNumericalEffectFieldEntryList List;
    for (const auto& Field : m_pEffectStorage->getNumericalEffectCoordinates(FirstFloor, LastFloor))
    {
        if (Field.getZ() != Floor && !worldmap::hasNoGroundAbove(*m_pWorldMapStorage, Field, FirstFloor))
        {
            continue;
        }
        List.push_back({Field, getNumericalEffectEntries(Field)});
    }
    return List;
}

} // namespace norva::effects
