#include "client/mousebindingtables.h"

#include "config/sharedconstants.h"
#include "input/actions/gameactiontype.h"

namespace norva::input
{

namespace
{

constexpr int32_t ANY = MOUSE_BINDING_ANY_CONTEXT;

constexpr int32_t LEFT = Qt::LeftButton;
constexpr int32_t RIGHT = Qt::RightButton;
constexpr int32_t MIDDLE = Qt::MiddleButton;

constexpr int32_t NONE = Qt::NoModifier;
constexpr int32_t SHIFT = Qt::ShiftModifier;
constexpr int32_t CTRL = Qt::ControlModifier;
constexpr int32_t ALT = Qt::AltModifier;
constexpr int32_t CTRL_ALT = Qt::ControlModifier | Qt::AltModifier;
constexpr int32_t SHIFT_CTRL = Qt::ShiftModifier | Qt::ControlModifier;
constexpr int32_t ALL_MODIFIERS = MOUSE_BINDING_ANY_MODIFIERS;

namespace Type = GameActionType;

// The game-action lists that several bindings share.
const std::vector<int32_t>& Use = norva::config::UseMouseActionTypes;
const std::vector<int32_t>& UseOrText = norva::config::UseOrTextMouseActionTypes;
const std::vector<int32_t>& Attack = norva::config::AttackMouseActionTypes;
const std::vector<int32_t>& AttackOrText = norva::config::AttackOrTextMouseActionTypes;
const std::vector<int32_t>& AttackOrUseOrText = norva::config::AttackOrUseOrTextMouseActionTypes;
const std::vector<int32_t>& LookOrText = norva::config::LookOrTextMouseActionTypes;

} // namespace

// Rows: input context, button, modifiers, game-action types. Generic rows (context ANY) come
// first; the look-up lets a later generic row override an earlier one.
const TMouseBindings& classicMouseBindings()
{
    static const TMouseBindings bindings{
        {ANY, LEFT, NONE, {Type::PlayerMovementIntent}},
        {ANY, MIDDLE, NONE, LookOrText},
        {ANY, LEFT, SHIFT, LookOrText},
        {ANY, LEFT, CTRL, {Type::ContextMenu, Type::AddTextMessageToMapWindow}},
        {ANY, LEFT, ALT, {Type::Attack, Type::AddTextMessageToMapWindow}},
        {ANY, LEFT, CTRL_ALT, {Type::Attack, Type::AddTextMessageToMapWindow}},
        {ANY, RIGHT, NONE, AttackOrUseOrText},
        {ANY, RIGHT, CTRL, {Type::ContextMenu, Type::AddTextMessageToMapWindow}},
        {ANY, RIGHT, SHIFT, {Type::QuickLoot}},
        {1, LEFT, NONE, Attack},
        {1, RIGHT, NONE, {Type::ContextMenu}},
        {2, LEFT, NONE, LookOrText},
        {2, RIGHT, NONE, {Type::ContextMenu}},
        {3, LEFT, NONE, {Type::QuickLoot}},
        {3, LEFT, ALT, Use},
        {3, LEFT, CTRL_ALT, Use},
        {3, RIGHT, SHIFT, {Type::AddTextMessageToMapWindow}},
        {4, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {5, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {6, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {6, LEFT, SHIFT_CTRL, {Type::TeleportToCoordinate}},
        {6, LEFT, ALL_MODIFIERS, {Type::PlayerMovementIntent}},
        {7, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {8, LEFT, NONE, {Type::StashOpenRetrieveDialog}},
        {8, RIGHT, NONE, {Type::ContextMenu}},
        {9, LEFT, NONE, {Type::CyclopediaMapSelectionItem}},
        {9, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {9, LEFT, SHIFT_CTRL, {Type::TeleportToCoordinate}},
        {9, LEFT, SHIFT, {Type::PlayerMovementIntent}},
        {10, RIGHT, NONE, {Type::ContextMenu}},
    };
    return bindings;
}

const TMouseBindings& legacyMouseBindings()
{
    static const TMouseBindings bindings{
        {ANY, LEFT, NONE, {Type::PlayerMovementIntent}},
        {ANY, MIDDLE, NONE, {Type::PlayerMovementIntent}},
        {ANY, LEFT, SHIFT, LookOrText},
        {ANY, LEFT, CTRL, UseOrText},
        {ANY, LEFT, ALT, AttackOrText},
        {ANY, LEFT, CTRL_ALT, AttackOrText},
        {ANY, RIGHT, ALL_MODIFIERS, {Type::AddTextMessageToMapWindow}},
        {ANY, RIGHT, CTRL, UseOrText},
        {ANY, RIGHT, NONE, {Type::ContextMenu, Type::AddTextMessageToMapWindow}},
        {ANY, RIGHT, SHIFT, {Type::QuickLoot}},
        {1, LEFT, NONE, Attack},
        {1, LEFT, CTRL, {Type::ContextMenu}},
        {2, LEFT, NONE, LookOrText},
        {2, LEFT, CTRL, {Type::ContextMenu}},
        {3, LEFT, ALT, {Type::ContextMenu}},
        {3, LEFT, CTRL_ALT, {Type::ContextMenu}},
        {3, RIGHT, SHIFT, {Type::QuickLoot}},
        {4, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {5, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {6, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {6, LEFT, SHIFT_CTRL, {Type::TeleportToCoordinate}},
        {6, LEFT, ALL_MODIFIERS, {Type::PlayerMovementIntent}},
        {7, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {8, LEFT, NONE, {Type::StashOpenRetrieveDialog}},
        {8, RIGHT, NONE, {Type::ContextMenu}},
        {9, LEFT, NONE, {Type::CyclopediaMapSelectionItem}},
        {9, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {9, LEFT, SHIFT_CTRL, {Type::TeleportToCoordinate}},
        {9, LEFT, SHIFT, {Type::PlayerMovementIntent}},
        {10, RIGHT, NONE, {Type::ContextMenu}},
    };
    return bindings;
}

const TMouseBindings& leftSmartClickMouseBindings()
{
    static const TMouseBindings bindings{
        {ANY, LEFT, NONE, {Type::SmartClick}},
        {ANY, LEFT, SHIFT, LookOrText},
        {ANY, LEFT, CTRL, {Type::PlayerMovementIntent, Type::AddTextMessageToMapWindow}},
        {ANY, LEFT, ALT, {Type::QuickLoot, Type::AddTextMessageToMapWindow}},
        {ANY, MIDDLE, NONE, {Type::PlayerMovementIntent, Type::AddTextMessageToMapWindow}},
        {ANY, RIGHT, NONE, {Type::ContextMenu, Type::AddTextMessageToMapWindow}},
        {3, LEFT, CTRL, {Type::OpenInNewWindow}},
        {3, LEFT, ALT, {Type::QuickLoot}},
        {6, LEFT, SHIFT_CTRL, {Type::TeleportToCoordinate}},
        {4, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {5, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {7, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {8, LEFT, NONE, {Type::StashOpenRetrieveDialog}},
        {8, RIGHT, NONE, {Type::ContextMenu}},
        {9, LEFT, NONE, {Type::CyclopediaMapSelectionItem}},
        {9, RIGHT, ALL_MODIFIERS, {Type::ContextMenu}},
        {9, LEFT, SHIFT_CTRL, {Type::TeleportToCoordinate}},
        {9, LEFT, SHIFT, {Type::PlayerMovementIntent}},
        {10, RIGHT, NONE, {Type::ContextMenu}},
    };
    return bindings;
}

} // namespace norva::input
