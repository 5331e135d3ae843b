// Step 6 of the options migration: the six old sections become the "options" object.
#include "config/clientoptionsmigration.h"

#include "shared/jsonvalidatorgetters.h"

#include <algorithm>

namespace norva::config
{
namespace
{

// Rows of one table run in ascending order of the old key; that decides which row wins where
// two rows share a target.
TOptionKeyMoves sortedByOldKey(TOptionKeyMoves Moves)
{
    std::stable_sort(Moves.begin(), Moves.end(),
                     [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
    return Moves;
}

bool holdsInteger(const QJsonValue& Value)
{
    return Value.isDouble() && ::shared::jsonValueToInt(Value, 0) == Value.toDouble();
}

const TOptionKeyMoves& actionBarsBoolMoves()
{
    static const TOptionKeyMoves Moves = sortedByOldKey({
        {QStringLiteral("showActionBar1"), QStringLiteral("actionBarShowAction1")},
        {QStringLiteral("showActionBar2"), QStringLiteral("actionBarShowAction2")},
        {QStringLiteral("showHotkey"), QStringLiteral("actionButtonShowHotkey")},
        {QStringLiteral("showAmount"), QStringLiteral("actionButtonShowAmount")},
        {QStringLiteral("showSpellParameters"), QStringLiteral("actionButtonShowSpellParameters")},
        {QStringLiteral("showCooldown"), QStringLiteral("actionButtonShowGraphicalCooldown")},
        {QStringLiteral("showCooldownNumber"), QStringLiteral("actionButtonShowCooldownNumbers")},
        {QStringLiteral("allowTooltip"), QStringLiteral("actionButtonAllowTooltip")},
    });
    return Moves;
}

const TOptionKeyMoves& messagesBoolMoves()
{
    static const TOptionKeyMoves Moves = sortedByOldKey({
        {QStringLiteral("showInfoMessagesInConsole"), QStringLiteral("consoleShowInfoMessages")},
        {QStringLiteral("showEventMessagesInConsole"), QStringLiteral("consoleShowEventMessages")},
        {QStringLiteral("showStatusMessagesInConsole"), QStringLiteral("consoleShowStatusMessagesOwn")},
        {QStringLiteral("showStatusMessagesOfOthersInConsole"), QStringLiteral("consoleShowStatusMessagesOfOthers")},
        {QStringLiteral("showTimestampsInConsole"), QStringLiteral("consoleShowTimestamps")},
        {QStringLiteral("showLevelsInConsole"), QStringLiteral("consoleShowLevels")},
        {QStringLiteral("gameWindowShowTextualEffects"), QStringLiteral("gameWindowShowTextualEffects")},
        {QStringLiteral("gameWindowShowMessagesInGameWindow"), QStringLiteral("gameWindowShowMessages")},
        {QStringLiteral("gameWindowShowPrivateMessagesInGameWindow"), QStringLiteral("gameWindowShowPrivateMessages")},
        {QStringLiteral("gameWindowShowOwnSpellsInGameWindow"), QStringLiteral("gameWindowShowOwnSpells")},
        {QStringLiteral("gameWindowShowOthersSpellsInGameWindow"), QStringLiteral("gameWindowShowOthersSpells")},
        {QStringLiteral("showLinkCopyWarning"), QStringLiteral("linkCopyWarningEnabled")},
        // Step 4 moved these three game-window flags here under their short names; without these
        // rows a document from version 3 or older would lose them.
        {QStringLiteral("showTextualEffects"), QStringLiteral("gameWindowShowTextualEffects")},
        {QStringLiteral("showMessagesInGameWindow"), QStringLiteral("gameWindowShowMessages")},
        {QStringLiteral("showPrivateMessagesInGameWindow"), QStringLiteral("gameWindowShowPrivateMessages")},
    });
    return Moves;
}

const TOptionKeyMoves& statusBoolMoves()
{
    static const TOptionKeyMoves Moves = sortedByOldKey({
        {QStringLiteral("playerHudEnabled"), QStringLiteral("playerHudEnabled")},
        {QStringLiteral("playerShowName"), QStringLiteral("playerShowName")},
        {QStringLiteral("playerShowHealth"), QStringLiteral("playerShowHealth")},
        {QStringLiteral("playerShowMana"), QStringLiteral("playerShowMana")},
        {QStringLiteral("playerShowMarks"), QStringLiteral("playerShowMarks")},
        {QStringLiteral("creatureHudEnabled"), QStringLiteral("creatureHudEnabled")},
        {QStringLiteral("creatureShowName"), QStringLiteral("creatureShowName")},
        {QStringLiteral("creatureShowHealth"), QStringLiteral("creatureShowHealth")},
        {QStringLiteral("creatureShowMarks"), QStringLiteral("creatureShowMarks")},
        {QStringLiteral("npcShowIcon"), QStringLiteral("creatueShowNpcIcon")},
        {QStringLiteral("showFramesPvp"), QStringLiteral("combatShowPvpFrames")},
        {QStringLiteral("showFrames"), QStringLiteral("combatShowFrames")},
    });
    return Moves;
}

const TOptionKeyMoves& generalBoolMoves()
{
    static const TOptionKeyMoves Moves = sortedByOldKey({
        {QStringLiteral("useDefaultKeyboardDelay"), QStringLiteral("keyboardDelayUseDefault")},
        {QStringLiteral("rotateWithCtrl"), QStringLiteral("rotateWithCtrl")},
        {QStringLiteral("rotateWithShift"), QStringLiteral("rotateWithShift")},
        {QStringLiteral("rotateWithAlt"), QStringLiteral("rotateWithAlt")},
        {QStringLiteral("highlightMouseTarget"), QStringLiteral("mouseHighlightTarget")},
        {QStringLiteral("animatedMouseCursor"), QStringLiteral("mouseAnimatedCursor")},
        {QStringLiteral("systemCursor"), QStringLiteral("mouseSystemCursor")},
        {QStringLiteral("autoChase"), QStringLiteral("autoChaseEnabled")},
        {QStringLiteral("quickLootAllCorpsesOnCoordinate"), QStringLiteral("quickLootAllCorpsesOnCoordinateEnabled")},
        {QStringLiteral("showCooldownBar"), QStringLiteral("cooldownBarEnabled")},
        {QStringLiteral("askBeforeBuyingStoreProducts"), QStringLiteral("storeAskBeforeBuyingProducts")},
        {QStringLiteral("stayLoggedInByDefault"), QStringLiteral("sessionRemainLoggedIn")},
        {QStringLiteral("dragAndDropDefaultActionIsMoveAll"), QStringLiteral("dragAndDropDefaultActionIsMoveAll")},
        {QStringLiteral("allowAllToInspectPlayer"), QStringLiteral("inspectPlayerAllowAllEnabled")},
        {QStringLiteral("optimizeConnectionStability"), QStringLiteral("connectionStabilityOptimizationEnabled")},
    });
    return Moves;
}

const TOptionKeyMoves& generalIntMoves()
{
    static const TOptionKeyMoves Moves = sortedByOldKey({
        {QStringLiteral("controlScheme"), QStringLiteral("controlSchemeIndex")},
        {QStringLiteral("keyboardDelay"), QStringLiteral("keyboardDelayMs")},
    });
    return Moves;
}

const TOptionKeyMoves& graphicsBoolMoves()
{
    static const TOptionKeyMoves Moves = sortedByOldKey({
        {QStringLiteral("gameWindowFixedSize"), QStringLiteral("gameWindowScaleOnlyByEvenMultiples")},
        {QStringLiteral("lightEffects"), QStringLiteral("lightEffectsEnabled")},
        {QStringLiteral("quickLogin"), QStringLiteral("quickLogin")},
        {QStringLiteral("vSync"), QStringLiteral("vSyncEnabled")},
    });
    return Moves;
}

const TOptionKeyMoves& graphicsIntMoves()
{
    static const TOptionKeyMoves Moves = sortedByOldKey({
        {QStringLiteral("frameRateLimit"), QStringLiteral("frameRateLimit")},
        {QStringLiteral("renderer"), QStringLiteral("rendererIndex")},
    });
    return Moves;
}

const TOptionKeyMoves& graphicsDoubleMoves()
{
    static const TOptionKeyMoves Moves = sortedByOldKey({
        {QStringLiteral("lightAttenuationClouds"), QStringLiteral("lightAttenuationCloudsIndoor")},
        {QStringLiteral("lightAttenuationIndoor"), QStringLiteral("lightAttenuationCloudsIndoor")},
    });
    return Moves;
}

template <typename THolds, typename TConvert>
void moveOptions(QJsonObject& Source, QJsonObject& Target, const TOptionKeyMoves& Moves, THolds Holds, TConvert Convert)
{
    for (const auto& [OldKey, NewKey] : Moves)
    {
        const QJsonValue Value = Source.value(OldKey);
        if (!Holds(Value))
        {
            continue;
        }
        Target.insert(NewKey, Convert(Value));
        Source.remove(OldKey);
    }
}

// A whole percentage as a fraction; anything else carries nothing.
void movePercentage(const QJsonObject& Source, const QString& OldKey, QJsonObject& Target, const QString& NewKey)
{
    const QJsonValue Value = Source.value(OldKey);
    if (holdsInteger(Value))
    {
        Target.insert(NewKey, ::shared::jsonValueToInt(Value) / 100.0);
    }
}

} // namespace

void moveBoolOptions(QJsonObject& Source, QJsonObject& Target, const TOptionKeyMoves& Moves)
{
    moveOptions(
        Source, Target, Moves, [](const QJsonValue& Value) { return Value.isBool(); },
        [](const QJsonValue& Value) { return Value; });
}

void moveIntOptions(QJsonObject& Source, QJsonObject& Target, const TOptionKeyMoves& Moves)
{
    moveOptions(Source, Target, Moves, holdsInteger,
                [](const QJsonValue& Value) { return QJsonValue(::shared::jsonValueToInt(Value)); });
}

void moveDoubleOptions(QJsonObject& Source, QJsonObject& Target, const TOptionKeyMoves& Moves)
{
    moveOptions(
        Source, Target, Moves, [](const QJsonValue& Value) { return Value.isDouble(); },
        [](const QJsonValue& Value) { return Value; });
}

QJsonObject migrateClientOptionsToVersion6(QJsonObject Document)
{
    QJsonObject Options;

    const QString ActionBarsKey = QStringLiteral("actionBarsOptions");
    if (Document.contains(ActionBarsKey))
    {
        QJsonObject ActionBars = ::shared::getJsonObject(Document, ActionBarsKey);
        moveBoolOptions(ActionBars, Options, actionBarsBoolMoves());
        Document.remove(ActionBarsKey);
    }

    const QString MessagesKey = QStringLiteral("messagesOptions");
    if (Document.contains(MessagesKey))
    {
        QJsonObject Messages = ::shared::getJsonObject(Document, MessagesKey);
        moveBoolOptions(Messages, Options, messagesBoolMoves());
        Document.remove(MessagesKey);
    }

    const QString StatusKey = QStringLiteral("statusOptions");
    if (Document.contains(StatusKey))
    {
        QJsonObject Status = ::shared::getJsonObject(Document, StatusKey);
        moveBoolOptions(Status, Options, statusBoolMoves());
        const QJsonValue HudStyle = Status.value(QStringLiteral("playerHudStyle"));
        if (HudStyle.isString())
        {
            Options.insert(QStringLiteral("playerHudBarStyle"), HudStyle.toString() == QLatin1String("bar"));
        }
        Document.remove(StatusKey);
    }

    const QString GeneralKey = QStringLiteral("generalOptions");
    if (Document.contains(GeneralKey))
    {
        QJsonObject General = ::shared::getJsonObject(Document, GeneralKey);
        moveBoolOptions(General, Options, generalBoolMoves());
        moveIntOptions(General, Options, generalIntMoves());
        const QJsonValue LootScheme = General.value(QStringLiteral("lootScheme"));
        if (LootScheme.isString())
        {
            const QString Scheme = LootScheme.toString();
            int Index = 0;
            if (Scheme == QLatin1String("shiftright"))
            {
                Index = 1;
            }
            else if (Scheme == QLatin1String("left"))
            {
                Index = 2;
            }
            Options.insert(QStringLiteral("lootSchemeIndex"), Index);
        }
        Document.remove(GeneralKey);
    }

    const QString GraphicsKey = QStringLiteral("graphicsOptions");
    const QString GameWindowKey = QStringLiteral("gameWindowOptions");
    if (Document.contains(GraphicsKey))
    {
        QJsonObject Graphics = ::shared::getJsonObject(Document, GraphicsKey);
        moveBoolOptions(Graphics, Options, graphicsBoolMoves());
        moveIntOptions(Graphics, Options, graphicsIntMoves());
        moveDoubleOptions(Graphics, Options, graphicsDoubleMoves());
        const QJsonValue NoFrameRateLimit = Graphics.value(QStringLiteral("noFrameRateLimit"));
        if (NoFrameRateLimit.isBool())
        {
            Options.insert(QStringLiteral("frameRateLimitEnabled"), !NoFrameRateLimit.toBool());
        }
        movePercentage(Graphics, QStringLiteral("ambientLight"), Options, QStringLiteral("lightAmbientLevel"));
        // The old level separator was a percentage of the same fraction option 41 holds.
        movePercentage(Graphics, QStringLiteral("levelSeparator"), Options, QStringLiteral("lightLevelSeparatorLevel"));
        const QJsonValue Borderless = Graphics.value(QStringLiteral("borderlessWindow"));
        if (Borderless.isBool() && Document.contains(GameWindowKey))
        {
            QJsonObject GameWindow = ::shared::getJsonObject(Document, GameWindowKey);
            GameWindow.insert(QStringLiteral("clientWindowIsBorderless"), Borderless.toBool());
            Document.insert(GameWindowKey, GameWindow);
        }
        const QJsonValue Confirmation = Graphics.value(QStringLiteral("rendererChangeConfirmationRequired"));
        if (Confirmation.isBool())
        {
            Document.insert(QStringLiteral("rendererChangeConfirmationRequired"), Confirmation);
        }
        Document.remove(GraphicsKey);
    }

    if (Document.contains(GameWindowKey))
    {
        QJsonObject GameWindow = ::shared::getJsonObject(Document, GameWindowKey);
        const QJsonValue MapWindowHeight = GameWindow.value(QStringLiteral("mapWindowHeight"));
        if (holdsInteger(MapWindowHeight))
        {
            Options.insert(QStringLiteral("mapWindowHeight"), ::shared::jsonValueToInt(MapWindowHeight));
            GameWindow.remove(QStringLiteral("mapWindowHeight"));
        }
        Document.remove(GameWindowKey);
        Document.insert(QStringLiteral("clientWindowOptions"), GameWindow);
    }

    Document.insert(QStringLiteral("options"), Options);
    return Document;
}

} // namespace norva::config
