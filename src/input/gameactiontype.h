#pragma once

#include <cstdint>

// The numbers of the game-action types: the vocabulary that handlers, providers, menus, mouse
// bindings and hotkeys share. Each action class documents which of them it carries.
namespace norva::input::GameActionType
{

constexpr int32_t ContextMenuSeparator = 1;
constexpr int32_t ContextMenu = 2;
constexpr int32_t TeleportToCoordinate = 24;
constexpr int32_t PlayerMovementIntent = 41;
constexpr int32_t ShowDialogCreateMinimapMarker = 84;
constexpr int32_t ShowDialogEditMinimapMarker = 85;
constexpr int32_t DeleteMinimapMarker = 87;
// A system message in the chat console.
constexpr int32_t AddTextMessageToConsole = 155;
// A message beneath the middle of the world map.
constexpr int32_t AddTextMessageToMapWindow = 156;
constexpr int32_t SmartClick = 196;
constexpr int32_t SetTactics = 227;
constexpr int32_t SwitchChatMode = 228;
constexpr int32_t TakeManualScreenshot = 264;
// Sprite caches drop the sprites of an identifier.
constexpr int32_t RemoveSpriteIdentifierFromCache = 274;
// A request to the sprite resolver and its answer.
constexpr int32_t ResolveSprite = 275;
constexpr int32_t SpriteResolved = 276;

} // namespace norva::input::GameActionType
