#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

namespace norva::config
{

// The client-wide options, one id each. The enumerator names are the keys of the "options" object
// of clientoptions.json (misspellings included: they are part of the file format).
enum class EClientOption : std::int32_t
{
    actionBarBottomLocked = 0,
    actionBarLeftLocked = 1,
    actionBarRightLocked = 2,
    actionBarShowBottom1 = 3,
    actionBarShowBottom2 = 4,
    actionBarShowBottom3 = 5,
    actionBarsShowBottom = 6,
    actionBarShowLeft1 = 7,
    actionBarShowLeft2 = 8,
    actionBarShowLeft3 = 9,
    actionBarsShowLeft = 10,
    actionBarShowRight1 = 11,
    actionBarShowRight2 = 12,
    actionBarShowRight3 = 13,
    actionBarsShowRight = 14,
    actionButtonAllowTooltip = 15,
    actionButtonShowAmount = 16,
    actionButtonShowCooldownNumbers = 17,
    actionButtonShowGraphicalCooldown = 18,
    actionButtonShowHotkey = 19,
    actionButtonShowSpellParameters = 20,
    characterSelectionShowHidden = 21,
    characterSelectionShowOutfits = 22,
    characterSelectionSortAscendingOrder = 23,
    characterSelectionSortColumn = 24,
    consoleShowJoinLeaveMessages = 25,
    consoleShowEventMessages = 26,
    consoleShowInfoMessages = 27,
    consoleShowLevels = 28,
    consoleShowStatusMessagesOfOthers = 29,
    consoleShowStatusMessagesOwn = 30,
    consoleShowTimestamps = 31,
    controlSchemeIndex = 32,
    dragAndDropDefaultActionIsMoveAll = 33,
    keyboardDelayMs = 34,
    lootSchemeIndex = 35,
    rotateWithAlt = 36,
    rotateWithCtrl = 37,
    rotateWithShift = 38,
    keyboardDelayUseDefault = 39,
    lightAmbientLevel = 40,
    lightLevelSeparatorLevel = 41,
    lightAttenuationCloudsIndoor = 42,
    lightEffectsEnabled = 43,
    mapWindowHeight = 44,
    gameWindowScaleOnlyByEvenMultiples = 45,
    gameWindowShowBoostedCreatureMessages = 46,
    combatShowFrames = 47,
    gameWindowShowHotkeyUsageMessages = 48,
    gameWindowShowLootMessages = 49,
    gameWindowShowMessages = 50,
    gameWindowShowOfflineTrainingMessages = 51,
    gameWindowShowOthersSpells = 52,
    gameWindowShowOwnSpells = 53,
    gameWindowShowPotionMessages = 54,
    gameWindowShowPrivateMessages = 55,
    combatShowPvpFrames = 56,
    gameWindowShowStoreMessages = 57,
    gameWindowShowTextualEffects = 58,
    gameWindowShowTragetFrame = 59,
    gameWindowShowTargetHighlight = 60,
    inspectPlayerAllowAllEnabled = 61,
    autoChaseEnabled = 62,
    quickLootAllCorpsesOnCoordinateEnabled = 63,
    storeAskBeforeBuyingProducts = 64,
    stashAskBeforeStowContainerContent = 65,
    quickLogin = 66,
    connectionStabilityOptimizationEnabled = 67,
    linkCopyWarningEnabled = 68,
    antialiasingMode = 69,
    frameRateLimit = 70,
    frameRateLimitEnabled = 71,
    rendererIndex = 72,
    vSyncEnabled = 73,
    creatureHudEnabled = 74,
    creatureShowHealth = 75,
    creatureShowMarks = 76,
    creatureShowName = 77,
    creatueShowNpcIcon = 78,
    playerHudBarStyle = 79,
    playerHudEnabled = 80,
    playerShowHealth = 81,
    playerShowMana = 82,
    playerShowMarks = 83,
    playerShowName = 84,
    statusBarEnabled = 85,
    statusPanelEnabled = 86,
    mouseAnimatedCursor = 87,
    mouseBigCursor = 88,
    colorizeLootStyle = 89,
    mouseHighlightTarget = 90,
    cooldownBarEnabled = 91,
    mouseSystemCursor = 92,
    charTradePaymentRemindAgain = 93,
    loginEmailAddress = 94,
    emergencyDialogVersion = 95,
    rememberLoginEmail = 96,
    showEMailAsPlainText = 97,
    sessionRemainLoggedIn = 98,
    marketShowLockerOnly = 99,
    optionsShowAdvanced = 100,
    screenshotsAchievementEnabled = 101,
    screenshotsAutoScreenshotsEnabled = 102,
    screenshotsBestiaryFullEnabled = 103,
    screenshotsBestiaryPartlyEnabled = 104,
    screenshotsBossKillEnabled = 105,
    screenshotsDeathPvEEnabled = 106,
    screenshotsDeathPvPEnabled = 107,
    screenshotsLevelUpEnabled = 108,
    screenshotsLowHitPointsEnabled = 109,
    screenshotsNewMaxDamageEnabled = 110,
    screenshotsNewMaxHealingEnabled = 111,
    screnshotsOnlyGameWindow = 112,
    screenshotsPlayerKillAssistEnabled = 113,
    screenshotsPlayerKillFullEnabled = 114,
    screenshotsPvPAttackEnabled = 115,
    screenshotsRewardChestEnabled = 116,
    screenshotsSkillUpEnabled = 117,
    screenshotsTrackedLootEnabled = 118,
    screenshotsUseBacklog = 119,
    openCharacterTrackingChannelOnLogin = 120,
    showDailyRemainingTournamentPlaytimeIndicator = 121,
    tournamentButtonLastHighlightDateTime = 122,
};

inline constexpr int ClientOptionCount = 123;

enum class EClientOptionType
{
    Bool,
    Int,
    Float,
    String,
    DateTime,
};

// X(id, name, type, default): every option with its value type and the value the store sets
// before it reads a file. The default of controlSchemeIndex is recomputed from the control scheme
// list when the defaults are applied.
#define NORVA_CLIENT_OPTIONS(X)                                                                                        \
    X(0, actionBarBottomLocked, Bool, false)                                                                           \
    X(1, actionBarLeftLocked, Bool, false)                                                                             \
    X(2, actionBarRightLocked, Bool, false)                                                                            \
    X(3, actionBarShowBottom1, Bool, true)                                                                             \
    X(4, actionBarShowBottom2, Bool, false)                                                                            \
    X(5, actionBarShowBottom3, Bool, false)                                                                            \
    X(6, actionBarsShowBottom, Bool, true)                                                                             \
    X(7, actionBarShowLeft1, Bool, false)                                                                              \
    X(8, actionBarShowLeft2, Bool, false)                                                                              \
    X(9, actionBarShowLeft3, Bool, false)                                                                              \
    X(10, actionBarsShowLeft, Bool, true)                                                                              \
    X(11, actionBarShowRight1, Bool, false)                                                                            \
    X(12, actionBarShowRight2, Bool, false)                                                                            \
    X(13, actionBarShowRight3, Bool, false)                                                                            \
    X(14, actionBarsShowRight, Bool, true)                                                                             \
    X(15, actionButtonAllowTooltip, Bool, true)                                                                        \
    X(16, actionButtonShowAmount, Bool, true)                                                                          \
    X(17, actionButtonShowCooldownNumbers, Bool, true)                                                                 \
    X(18, actionButtonShowGraphicalCooldown, Bool, true)                                                               \
    X(19, actionButtonShowHotkey, Bool, true)                                                                          \
    X(20, actionButtonShowSpellParameters, Bool, true)                                                                 \
    X(21, characterSelectionShowHidden, Bool, true)                                                                    \
    X(22, characterSelectionShowOutfits, Bool, true)                                                                   \
    X(23, characterSelectionSortAscendingOrder, Bool, true)                                                            \
    X(24, characterSelectionSortColumn, Int, 1)                                                                        \
    X(25, consoleShowJoinLeaveMessages, Bool, true)                                                                    \
    X(26, consoleShowEventMessages, Bool, true)                                                                        \
    X(27, consoleShowInfoMessages, Bool, true)                                                                         \
    X(28, consoleShowLevels, Bool, true)                                                                               \
    X(29, consoleShowStatusMessagesOfOthers, Bool, true)                                                               \
    X(30, consoleShowStatusMessagesOwn, Bool, true)                                                                    \
    X(31, consoleShowTimestamps, Bool, true)                                                                           \
    X(32, controlSchemeIndex, Int, 2)                                                                                  \
    X(33, dragAndDropDefaultActionIsMoveAll, Bool, true)                                                               \
    X(34, keyboardDelayMs, Int, 250)                                                                                   \
    X(35, lootSchemeIndex, Int, 0)                                                                                     \
    X(36, rotateWithAlt, Bool, false)                                                                                  \
    X(37, rotateWithCtrl, Bool, true)                                                                                  \
    X(38, rotateWithShift, Bool, false)                                                                                \
    X(39, keyboardDelayUseDefault, Bool, true)                                                                         \
    X(40, lightAmbientLevel, Float, 0.25f)                                                                             \
    X(41, lightLevelSeparatorLevel, Float, 0.8f)                                                                       \
    X(42, lightAttenuationCloudsIndoor, Float, 0.75f)                                                                  \
    X(43, lightEffectsEnabled, Bool, true)                                                                             \
    X(44, mapWindowHeight, Int, 352)                                                                                   \
    X(45, gameWindowScaleOnlyByEvenMultiples, Bool, false)                                                             \
    X(46, gameWindowShowBoostedCreatureMessages, Bool, true)                                                           \
    X(47, combatShowFrames, Bool, true)                                                                                \
    X(48, gameWindowShowHotkeyUsageMessages, Bool, true)                                                               \
    X(49, gameWindowShowLootMessages, Bool, true)                                                                      \
    X(50, gameWindowShowMessages, Bool, true)                                                                          \
    X(51, gameWindowShowOfflineTrainingMessages, Bool, true)                                                           \
    X(52, gameWindowShowOthersSpells, Bool, true)                                                                      \
    X(53, gameWindowShowOwnSpells, Bool, true)                                                                         \
    X(54, gameWindowShowPotionMessages, Bool, true)                                                                    \
    X(55, gameWindowShowPrivateMessages, Bool, true)                                                                   \
    X(56, combatShowPvpFrames, Bool, true)                                                                             \
    X(57, gameWindowShowStoreMessages, Bool, true)                                                                     \
    X(58, gameWindowShowTextualEffects, Bool, true)                                                                    \
    X(59, gameWindowShowTragetFrame, Bool, true)                                                                       \
    X(60, gameWindowShowTargetHighlight, Bool, true)                                                                   \
    X(61, inspectPlayerAllowAllEnabled, Bool, false)                                                                   \
    X(62, autoChaseEnabled, Bool, false)                                                                               \
    X(63, quickLootAllCorpsesOnCoordinateEnabled, Bool, true)                                                          \
    X(64, storeAskBeforeBuyingProducts, Bool, true)                                                                    \
    X(65, stashAskBeforeStowContainerContent, Bool, true)                                                              \
    X(66, quickLogin, Bool, true)                                                                                      \
    X(67, connectionStabilityOptimizationEnabled, Bool, true)                                                          \
    X(68, linkCopyWarningEnabled, Bool, true)                                                                          \
    X(69, antialiasingMode, Int, 2)                                                                                    \
    X(70, frameRateLimit, Int, 60)                                                                                     \
    X(71, frameRateLimitEnabled, Bool, false)                                                                          \
    X(72, rendererIndex, Int, 0)                                                                                       \
    X(73, vSyncEnabled, Bool, true)                                                                                    \
    X(74, creatureHudEnabled, Bool, true)                                                                              \
    X(75, creatureShowHealth, Bool, true)                                                                              \
    X(76, creatureShowMarks, Bool, true)                                                                               \
    X(77, creatureShowName, Bool, true)                                                                                \
    X(78, creatueShowNpcIcon, Bool, true)                                                                              \
    X(79, playerHudBarStyle, Bool, true)                                                                               \
    X(80, playerHudEnabled, Bool, true)                                                                                \
    X(81, playerShowHealth, Bool, true)                                                                                \
    X(82, playerShowMana, Bool, true)                                                                                  \
    X(83, playerShowMarks, Bool, true)                                                                                 \
    X(84, playerShowName, Bool, true)                                                                                  \
    X(85, statusBarEnabled, Bool, true)                                                                                \
    X(86, statusPanelEnabled, Bool, false)                                                                             \
    X(87, mouseAnimatedCursor, Bool, true)                                                                             \
    X(88, mouseBigCursor, Bool, false)                                                                                 \
    X(89, colorizeLootStyle, Int, 1)                                                                                   \
    X(90, mouseHighlightTarget, Bool, true)                                                                            \
    X(91, cooldownBarEnabled, Bool, true)                                                                              \
    X(92, mouseSystemCursor, Bool, false)                                                                              \
    X(93, charTradePaymentRemindAgain, Int, 0)                                                                         \
    X(94, loginEmailAddress, String, QString())                                                                        \
    X(95, emergencyDialogVersion, Int, 0)                                                                              \
    X(96, rememberLoginEmail, Bool, false)                                                                             \
    X(97, showEMailAsPlainText, Bool, true)                                                                            \
    X(98, sessionRemainLoggedIn, Bool, true)                                                                           \
    X(99, marketShowLockerOnly, Bool, false)                                                                           \
    X(100, optionsShowAdvanced, Bool, false)                                                                           \
    X(101, screenshotsAchievementEnabled, Bool, true)                                                                  \
    X(102, screenshotsAutoScreenshotsEnabled, Bool, true)                                                              \
    X(103, screenshotsBestiaryFullEnabled, Bool, false)                                                                \
    X(104, screenshotsBestiaryPartlyEnabled, Bool, false)                                                              \
    X(105, screenshotsBossKillEnabled, Bool, false)                                                                    \
    X(106, screenshotsDeathPvEEnabled, Bool, true)                                                                     \
    X(107, screenshotsDeathPvPEnabled, Bool, true)                                                                     \
    X(108, screenshotsLevelUpEnabled, Bool, true)                                                                      \
    X(109, screenshotsLowHitPointsEnabled, Bool, false)                                                                \
    X(110, screenshotsNewMaxDamageEnabled, Bool, false)                                                                \
    X(111, screenshotsNewMaxHealingEnabled, Bool, false)                                                               \
    X(112, screnshotsOnlyGameWindow, Bool, true)                                                                       \
    X(113, screenshotsPlayerKillAssistEnabled, Bool, false)                                                            \
    X(114, screenshotsPlayerKillFullEnabled, Bool, false)                                                              \
    X(115, screenshotsPvPAttackEnabled, Bool, false)                                                                   \
    X(116, screenshotsRewardChestEnabled, Bool, false)                                                                 \
    X(117, screenshotsSkillUpEnabled, Bool, true)                                                                      \
    X(118, screenshotsTrackedLootEnabled, Bool, false)                                                                 \
    X(119, screenshotsUseBacklog, Bool, false)                                                                         \
    X(120, openCharacterTrackingChannelOnLogin, Bool, true)                                                            \
    X(121, showDailyRemainingTournamentPlaytimeIndicator, Bool, true)                                                  \
    X(122, tournamentButtonLastHighlightDateTime, DateTime, QDateTime())

// The option's key in the "options" object; throws std::out_of_range for an id outside 0 to 122.
const QString& getClientOptionName(EClientOption Option);
EClientOptionType getClientOptionType(EClientOption Option);
// The id of an option key; false when no option has that name.
bool findClientOptionByName(const QString& Name, EClientOption& Option);

} // namespace norva::config

Q_DECLARE_METATYPE(norva::config::EClientOption)
