#include "contracts/window/imousecursor.h"

#include "input/actions/gameactionsmartclick.h"
#include "input/actions/igameaction.h"

namespace norva::contracts
{

namespace
{

std::shared_ptr<IMouseCursor>& sharedCursor()
{
    static std::shared_ptr<IMouseCursor> pInstance;
    return pInstance;
}

} // namespace

IMouseCursor::IMouseCursor(QObject* pParent)
    : QObject(pParent)
{
}

IMouseCursor::~IMouseCursor() = default;

std::shared_ptr<IMouseCursor> IMouseCursor::getSharedInstance()
{
    return sharedCursor();
}

void IMouseCursor::setSharedInstance(std::shared_ptr<IMouseCursor> pCursor)
{
    sharedCursor() = std::move(pCursor);
}

int IMouseCursor::getCursorTypeForGameAction(const std::shared_ptr<norva::input::IGameAction>& pGameAction)
{
    if (!pGameAction)
    {
        return CursorDefault;
    }
    switch (pGameAction->getType())
    {
    case 3:  // use
    case 4:  // use with
    case 5:  // use on a creature
    case 6:  // use on the target
    case 7:  // use on yourself
    case 8:  // try to equip
    case 20: // wrap
    case 21: // unwrap
        return CursorUse;
    case 9:  // look
    case 10: // look at a creature
        return CursorLook;
    case 12: // quick loot
        return CursorQuickLoot;
    case 26: // open
    case 27: // open in a new window
        return CursorOpen;
    case 33: // attack
    case 34: // stop attacking
        return CursorAttack;
    case 39: // move an object
    case 75: // target selection: begin, chosen target, end
    case 76:
    case 77:
        return CursorCrosshair;
    case 41: // a movement intent
    case 164:
        return CursorWalk;
    case 68: // talk to a non-player character
        return CursorTalk;
    case 196: // a smart click shows what the action it wraps would do
    {
        const auto pSmartClick = std::dynamic_pointer_cast<norva::input::TGameActionSmartClick>(pGameAction);
        return pSmartClick ? getCursorTypeForGameAction(pSmartClick->getGameAction()) : CursorDefault;
    }
    default:
        return CursorDefault;
    }
}

} // namespace norva::contracts

#include "moc_imousecursor.cpp"
