#pragma once

// A full, busy view of generated things: ground on every floor of the view's volume, objects and
// lights on the player's floor, 200 creatures and 400 effects.

#include "worldmap/render/generatedworld.h"

#include "appearances/effectinstance.h"
#include "config/clientoption.h"

#include <cstdlib>
#include <memory>

namespace norva::bench
{

using norva::test::TGeneratedWorld;
using norva::worldmap::TWorldMapCoordinate;

inline constexpr int Creatures = 200;
inline constexpr int Effects = 400;

// The player stands at Player in the open: the floors above keep a hole over the player's field
// and its neighbours, so the view reaches up to floor 0.
inline const TWorldMapCoordinate Player(200, 200, 7);

inline bool aboveThePlayer(const TWorldMapCoordinate& Field)
{
    const int Up = Player.getZ() - Field.getZ();
    for (const int Shift : {0, Up})
    {
        if (std::abs(Field.getX() - Shift - Player.getX()) <= 2 && std::abs(Field.getY() - Shift - Player.getY()) <= 2)
        {
            return true;
        }
    }
    return false;
}

inline std::unique_ptr<TGeneratedWorld> busyWorld(bool Light)
{
    auto pWorld = std::make_unique<TGeneratedWorld>();
    TGeneratedWorld& World = *pWorld;
    World.pOptions->setBoolOption(norva::config::EClientOption::lightEffectsEnabled, Light);
    World.pViewport->setCenterField(Player);
    const auto Volume = World.pViewport->getWorldMapVolume();
    const auto& Corner = Volume.getHighestTopLeftCoordinate();
    const int Width = Volume.getExtent().getX();
    const int Height = Volume.getExtent().getY();

    int Placed = 0;
    for (int Floor = 0; Floor <= 7; ++Floor)
    {
        // The window of each floor lies under the same screen place as the player's floor's.
        const int Shift = 7 - Floor;
        for (int Column = 0; Column < Width; ++Column)
        {
            for (int Row = 0; Row < Height; ++Row)
            {
                const TWorldMapCoordinate Field(Corner.getX() + Column + Shift, Corner.getY() + Row + Shift, Floor);
                if (Floor < 7 && aboveThePlayer(Field))
                {
                    continue;
                }
                World.put(TGeneratedWorld::Ground, Field);
                if (Floor == 7)
                {
                    const int Kind = (Column * 7 + Row * 3) % 5;
                    if (Kind == 0)
                    {
                        World.put(TGeneratedWorld::Wall, Field);
                    }
                    else if (Kind == 1)
                    {
                        World.put(TGeneratedWorld::Coin, Field);
                    }
                    else if (Kind == 2 && (Column + Row) % 4 == 0)
                    {
                        World.put(TGeneratedWorld::Torch, Field);
                    }
                    if (Placed < Creatures && Field != Player)
                    {
                        World.creature(std::uint32_t(100 + Placed), Field);
                        ++Placed;
                    }
                }
            }
        }
    }
    for (int Index = 0; Index < Effects; ++Index)
    {
        const TWorldMapCoordinate Field(Corner.getX() + 7 + Index % (Width - 1),
                                        Corner.getY() + 7 + (Index / 3) % (Height - 1), 7);
        World.pEffects->addEffect(World.pFactory->createFieldEffect(norva::test::assetgen::ids::Sparkle, Field, 0,
                                                                    norva::appearances::TAppearanceInstanceCreation{}));
    }
    World.pVolume->update();
    return pWorld;
}

} // namespace norva::bench
