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
// A text to put into the clipboard, asking first when it may contain a link.
constexpr int32_t CopyTextToClipboard = 139;
constexpr int32_t ShowDialogEditMinimapMarker = 85;
constexpr int32_t DeleteMinimapMarker = 87;
// A system message in the chat console.
constexpr int32_t AddTextMessageToConsole = 155;
// A message beneath the middle of the world map.
constexpr int32_t AddTextMessageToMapWindow = 156;
// Web pages opened in the system browser: 171 premium offer, 172 to 178 and 180 to 185 fixed
// pages, 179 a survey, 186 a given address.
constexpr int32_t OpenGetPremiumUrl = 171;
constexpr int32_t OpenNorvaStoreGetCoinsUrl = 172;
constexpr int32_t OpenNorvaPageUrl = 173;
constexpr int32_t OpenCreateAccountUrl = 174;
constexpr int32_t OpenAccessAccountUrl = 175;
constexpr int32_t OpenOrlwickUrl = 176;
constexpr int32_t OpenManualUrl = 177;
constexpr int32_t OpenFaqUrl = 178;
constexpr int32_t OpenSurveyUrl = 179;
constexpr int32_t OpenLostAccountUrl = 180;
constexpr int32_t OpenPremiumFeaturesUrl = 181;
constexpr int32_t OpenTwitchNorvaUrl = 182;
constexpr int32_t OpenYouTubeNorvaUrl = 183;
constexpr int32_t OpenCreateTournamentCharacterUrl = 184;
constexpr int32_t OpenTournamentDetailsUrl = 185;
constexpr int32_t OpenUrl = 186;
// Replay a recorded session.
constexpr int32_t SessiondumpStart = 209;
// Hotkey presets: switch to a named one, to the next, to the previous.
constexpr int32_t TryToSwitchHotkeySet = 187;
constexpr int32_t NextHotkeyPreset = 188;
constexpr int32_t PreviousHotkeyPreset = 189;
constexpr int32_t SmartClick = 196;
constexpr int32_t SetTactics = 227;
constexpr int32_t SwitchChatMode = 228;
constexpr int32_t ActionButtonTriggered = 232;
constexpr int32_t TakeManualScreenshot = 264;
// Sprite caches drop the sprites of an identifier.
constexpr int32_t RemoveSpriteIdentifierFromCache = 274;
// A request to the sprite resolver and its answer.
constexpr int32_t ResolveSprite = 275;
constexpr int32_t SpriteResolved = 276;

} // namespace norva::input::GameActionType
