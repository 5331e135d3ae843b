#pragma once

#include <QColor>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <QtGlobal>

#include <cstdint>
#include <set>
#include <vector>

namespace norva::config
{

// Vocation ids: 1 knight, 2 paladin, 3 sorcerer, 4 druid.
extern const std::set<quint8> AllVocations;
extern const std::set<quint8> NoVocations;

// QML root-context property names the game client publishes.
extern const QString ContextMenuControllerPropertyName;
extern const QString MouseCursorControllerPropertyName;
extern const QString MovementKeyPressQueryPropertyName;
extern const QString TextCopyControllerPropertyName;
extern const QString UICachingEnabledPropertyName;

// The game server's time zone and the time of day in it at which a game day begins.
extern const QTimeZone ServerTimeZone;
extern const QTime DailyResetTime;

// Orders of an object's context-menu entries by game-action type; 1 stands for a separator line.
// The full layout is the container window's and the depot search's, the short one the depot
// search's and the stash's.
extern const std::vector<std::int32_t> ContainerObjectContextMenuActionTypes;
extern const std::vector<std::int32_t> StashObjectContextMenuActionTypes;

// Game-action types that mouse bindings offer, in order of preference: use an object (use, use
// on a creature, use with, open, open in a new window), attack (attack, stop attacking) and look
// (look, look at a creature), some followed by adding the clicked text to the map window.
extern const std::vector<std::int32_t> UseMouseActionTypes;
extern const std::vector<std::int32_t> UseOrTextMouseActionTypes;
extern const std::vector<std::int32_t> AttackMouseActionTypes;
extern const std::vector<std::int32_t> AttackOrTextMouseActionTypes;
extern const std::vector<std::int32_t> AttackOrUseOrTextMouseActionTypes;
extern const std::vector<std::int32_t> LookOrTextMouseActionTypes;

// Progress-bar colours of the skills widget and the status bar's skill entries.
extern const QColor ProgressBarRedColor;
extern const QColor ProgressBarGreenColor;
extern const QColor StaminaEmptyColor;
extern const QColor StaminaRegularColor;
extern const QColor StaminaPremiumColor;

// Keys of the entries of "charactertradepayments" in the login service's reply.
extern const QString DueAmountKey;
extern const QString DueTimestampKey;

} // namespace norva::config
