#pragma once

#include "worldmap/worldmapcoordinate.h"
#include "worldmap/worldmapcuboid.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

namespace norva::worldmap
{
class TWorldMapStorage;
}

namespace norva::effects
{

class TEffectStorage;

// One number of a field as the overlay shows it.
struct TNumericalEffectEntry
{
    double progress = 0.0;
    // The value as a decimal number, without grouping.
    QString text;
    QColor color;
};

struct TNumericalEffectFieldEntries
{
    worldmap::TWorldMapCoordinate field;
    std::vector<TNumericalEffectEntry> entries;
};

using TNumericalEffectFieldEntryList = std::vector<TNumericalEffectFieldEntries>;

// Turns the effect storage's per-field queues of numbers into the plain records the
// numerical-effect overlay shows each frame. Held by the game session; GUI thread only.
class TNumericalEffectRenderProvider
{
public:
    TNumericalEffectRenderProvider(std::shared_ptr<TEffectStorage> pEffectStorage,
                                   std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage);
    virtual ~TNumericalEffectRenderProvider();

    // The field's numbers in queue order (newest first).
    virtual std::vector<TNumericalEffectEntry> getNumericalEffectEntries(const worldmap::TWorldMapCoordinate& Field) const;
    // The fields with numbers on the volume's floors, in coordinate order. A field on another
    // floor than Floor shows only when no ground lies above it up to the volume's first floor, so
    // numbers under a roof stay hidden like the field itself.
    virtual TNumericalEffectFieldEntryList getNumericalEffectsInVolume(const worldmap::TWorldMapCuboid& Volume,
                                                                      int Floor) const;

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
};

} // namespace norva::effects
