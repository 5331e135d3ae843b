#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace norva::appearances
{
class TAppearanceInstance;
}

namespace norva::input
{
class IGameAction;
class TGenericObjectGameActionProvider;
} // namespace norva::input

namespace norva::worldmap
{

class TWorldMapPicker;
class TWorldMapStorage;

// What the player can do at a point of the map: the ordered list of actions that the map window
// shows as a context menu and from which a plain click takes the smart click, and, the other way
// round, the instance on the map that an action acts on, which the map window highlights. The
// only state is the server's permission to report map bugs. GUI thread only.
class TWorldMapGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<norva::input::IGameAction>>;

    TWorldMapGameActionProvider(std::shared_ptr<TWorldMapPicker> pPicker,
                                std::shared_ptr<norva::input::TGenericObjectGameActionProvider> pGenericProvider);
    virtual ~TWorldMapGameActionProvider();

    // For a point in map pixels: walk to the point's field, browse the field, report a map bug
    // (when allowed), the context menu, the smart click, then the actions of the look, use, move
    // and use-with target objects, of the creature under the point, the loot-list entries and the
    // corpse. A point on no field gives only the actions for no creature (id 0); a dark spot gives
    // the walk and a "you see nothing" message as its smart click.
    virtual TGameActions getGameActions(std::int32_t X, std::int32_t Y);

    // The instance on the map that the action would act on, or null: the object at the action's
    // field and stack position, a creature's placeholder, the top look object of a looked-at field
    // or of a walk's target that highlights on walking; a smart click answers for what it wraps.
    std::shared_ptr<appearances::TAppearanceInstance>
    findGameActionTargetInstance(const std::shared_ptr<norva::input::IGameAction>& pGameAction,
                                 const TWorldMapStorage& Storage) const;

    void setCanReportBugs(bool CanReportBugs);
    bool getCanReportBugs() const { return m_CanReportBugs; }

private:
    std::shared_ptr<TWorldMapPicker> m_pPicker;
    std::shared_ptr<norva::input::TGenericObjectGameActionProvider> m_pGenericProvider;
    bool m_CanReportBugs = false;
};

} // namespace norva::worldmap
