#include "input/movement/pathfinder.h"

#include "input/movement/pathgrid.h"
#include "input/movement/pathopenlist.h"
#include "minimap/minimaptilestorage.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

namespace norva::input
{

namespace
{

using norva::worldmap::EWorldMapDirection;
using norva::worldmap::TWorldMapCoordinate;

constexpr int32_t SearchRange = 110;
constexpr int32_t GridRange = SearchRange + 1;
constexpr int32_t ImpassableCost = 255;
constexpr std::size_t MaximumSteps = 10;
constexpr int32_t MaximumColumns = 9;
constexpr int32_t MaximumRows = 7;

EWorldMapDirection directionOf(int32_t Dx, int32_t Dy)
{
    if (Dy < 0)
    {
        return Dx > 0 ? EWorldMapDirection::NORTHEAST : Dx < 0 ? EWorldMapDirection::NORTHWEST : EWorldMapDirection::NORTH;
    }
    if (Dy > 0)
    {
        return Dx > 0 ? EWorldMapDirection::SOUTHEAST : Dx < 0 ? EWorldMapDirection::SOUTHWEST : EWorldMapDirection::SOUTH;
    }
    return Dx > 0 ? EWorldMapDirection::EAST : EWorldMapDirection::WEST;
}

} // namespace

EPathFinderResult findPath(int32_t FromX, int32_t FromY, int32_t FromFloor, int32_t DestinationX,
                           int32_t DestinationY, int32_t DestinationFloor, bool AllowImpassableDestination,
                           std::vector<EWorldMapDirection>& Path, bool AllowDiagonalStep,
                           norva::minimap::TMinimapTileStorage& Provider)
{
    if (DestinationFloor < FromFloor)
    {
        return EPathFinderResult::DestinationAbove;
    }
    if (DestinationFloor > FromFloor)
    {
        return EPathFinderResult::DestinationBelow;
    }
    const int32_t Dx = DestinationX - FromX;
    const int32_t Dy = DestinationY - FromY;
    if (std::abs(Dx) > SearchRange || std::abs(Dy) > SearchRange)
    {
        return EPathFinderResult::DestinationOutOfRange;
    }
    if (Dx == 0 && Dy == 0)
    {
        return EPathFinderResult::NoMovement;
    }
    // A neighbour needs no search: the server decides whether the step can be made.
    if (std::abs(Dx) + std::abs(Dy) == 1 || (AllowDiagonalStep && std::abs(Dx) == 1 && std::abs(Dy) == 1))
    {
        Path.assign(1, directionOf(Dx, Dy));
        return EPathFinderResult::Complete;
    }

    TPathGrid Grid(-GridRange, -GridRange, 2 * GridRange + 1, 2 * GridRange + 1);
    const auto& CostMap = Provider.getWaypointCostMap();
    std::set<TWorldMapCoordinate> Blocked = Provider.getPathBlockedFields();
    Blocked.erase(TWorldMapCoordinate(FromX, FromY, FromFloor));
    Blocked.erase(TWorldMapCoordinate(DestinationX, DestinationY, DestinationFloor));

    int32_t MinCost = INT_MAX;
    for (int32_t Y = -SearchRange; Y <= SearchRange; ++Y)
    {
        for (int32_t X = -SearchRange; X <= SearchRange; ++X)
        {
            TPathNode& Node = Grid.at(X, Y);
            Node.x = X;
            Node.y = Y;
            const int32_t AbsoluteX = FromX + X;
            const int32_t AbsoluteY = FromY + Y;
            Node.cost = (AbsoluteX < 0 || AbsoluteY < 0)
                            ? 1
                            : CostMap.getWaypointCost(TWorldMapCoordinate(AbsoluteX, AbsoluteY, FromFloor));
            Node.blocked = Node.cost == ImpassableCost;
            MinCost = std::min(MinCost, Node.cost);
        }
    }
    for (const TWorldMapCoordinate& Field : Blocked)
    {
        const int32_t X = Field.getX() - FromX;
        const int32_t Y = Field.getY() - FromY;
        if (Field.getZ() == FromFloor && std::abs(X) < SearchRange && std::abs(Y) < SearchRange)
        {
            TPathNode& Node = Grid.at(X, Y);
            Node.cost = ImpassableCost;
            Node.blocked = true;
        }
    }
    // The ring around the search area stays blocked: it only knows where it lies.
    for (int32_t I = -GridRange; I <= GridRange; ++I)
    {
        for (const auto& [X, Y] : {std::pair{I, -GridRange}, std::pair{I, GridRange}, std::pair{-GridRange, I},
                                   std::pair{GridRange, I}})
        {
            TPathNode& Node = Grid.at(X, Y);
            Node.x = X;
            Node.y = Y;
        }
    }

    TPathNode& Player = Grid.at(0, 0);
    TPathNode& Destination = Grid.at(Dx, Dy);
    const int32_t Distance = std::abs(Dx) + std::abs(Dy);
    Destination.g = 0;
    Destination.h = MinCost * Distance;
    Destination.f = Destination.h;
    TPathOpenList Open;
    Open.push(&Destination, MinCost * (Distance - 1) + Destination.cost);

    while (!Open.isEmpty())
    {
        TPathNode* P = Open.pop();
        const int32_t N = P->g + P->cost;
        if (N >= Player.g)
        {
            continue;
        }
        for (int32_t Ox = -1; Ox <= 1; ++Ox)
        {
            for (int32_t Oy = -1; Oy <= 1; ++Oy)
            {
                if (Ox == 0 && Oy == 0)
                {
                    continue;
                }
                const int32_t QX = P->x + Ox;
                const int32_t QY = P->y + Oy;
                if (std::abs(QX) > SearchRange || std::abs(QY) > SearchRange)
                {
                    continue;
                }
                TPathNode& Q = Grid.at(QX, QY);
                const int32_t Candidate = (std::abs(Ox) + std::abs(Oy) == 1) ? N : N + 2 * P->cost;
                if (Candidate >= Q.g)
                {
                    continue;
                }
                Q.g = Candidate;
                Q.next = P;
                if (&Q == &Player || Q.blocked)
                {
                    continue;
                }
                if (Q.h == INT_MAX)
                {
                    Q.h = MinCost * (std::abs(Q.x) + std::abs(Q.y) - 1) + Q.cost;
                }
                Q.f = Q.g + Q.h;
                if (Q.openIndex != 0)
                {
                    Open.decreaseKey(&Q, Q.f);
                }
                else
                {
                    Open.push(&Q, Q.f);
                }
            }
        }
    }

    if (Player.g == INT_MAX)
    {
        return EPathFinderResult::NoWay;
    }

    Path.clear();
    bool CutOff = false;
    const TPathNode* Previous = &Player;
    for (const TPathNode* C = &Player; C != nullptr;)
    {
        if (!AllowImpassableDestination && C == &Destination && Destination.cost == ImpassableCost)
        {
            break;
        }
        if (C != &Player)
        {
            Path.push_back(directionOf(C->x - Previous->x, C->y - Previous->y));
            Previous = C;
        }
        const TPathNode* Next = C->next;
        if (Next == nullptr)
        {
            break;
        }
        if (Path.size() >= MaximumSteps || std::abs(Next->x) >= MaximumColumns || std::abs(Next->y) >= MaximumRows)
        {
            CutOff = true;
            break;
        }
        C = Next;
    }
    if (Path.empty())
    {
        return EPathFinderResult::NoMovement;
    }
    return CutOff ? EPathFinderResult::Partial : EPathFinderResult::Complete;
}

bool isWithinPathFindingRange(const TWorldMapCoordinate& A, const TWorldMapCoordinate& B)
{
    return A.getZ() == B.getZ() && std::abs(A.getX() - B.getX()) <= SearchRange &&
           std::abs(A.getY() - B.getY()) <= SearchRange;
}

} // namespace norva::input
