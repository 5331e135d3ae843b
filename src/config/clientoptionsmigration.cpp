#include "config/clientoptionsmigration.h"

#include "config/defaulthotkeyoptions.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyoptions.h"
#include "config/hotkeyoptionsjson.h"
#include "shared/jsonvalidatorgetters.h"

#include <QJsonArray>

namespace norva::config
{
namespace
{

const QString VersionKey = QStringLiteral("clientOptionsVersion");

// One old key that moves to one or more new keys when it holds a bool.
struct TBoolMove
{
    QString OldKey;
    QStringList NewKeys;
};

void moveBools(QJsonObject& Source, QJsonObject& Target, const std::vector<TBoolMove>& Moves)
{
    for (const TBoolMove& Move : Moves)
    {
        const QJsonValue Value = Source.value(Move.OldKey);
        if (!Value.isBool())
        {
            continue;
        }
        for (const QString& NewKey : Move.NewKeys)
        {
            Target.insert(NewKey, Value);
        }
        Source.remove(Move.OldKey);
    }
}

} // namespace

int readClientOptionsVersion(const QJsonObject& Document)
{
    return ::shared::jsonValueToInt(Document.value(VersionKey), -1);
}

QJsonObject migrateClientOptions(QJsonObject Document)
{
    using TStep = QJsonObject (*)(QJsonObject);
    const TStep Steps[] = {migrateClientOptionsToVersion1, migrateClientOptionsToVersion2,
                           migrateClientOptionsToVersion3, migrateClientOptionsToVersion4,
                           migrateClientOptionsToVersion5, migrateClientOptionsToVersion6,
                           migrateClientOptionsToVersion7};
    int Version = readClientOptionsVersion(Document);
    if (Version == -1 || Version == 0)
    {
        Document = migrateClientOptionsToVersion1(std::move(Document));
        Document.insert(VersionKey, 1);
    }
    for (int Target = 2; Target <= CurrentClientOptionsVersion; ++Target)
    {
        Version = readClientOptionsVersion(Document);
        if (Version == Target - 1)
        {
            Document = Steps[Target - 1](std::move(Document));
            Document.insert(VersionKey, Target);
        }
    }
    return Document;
}

QJsonObject migrateClientOptionsToVersion1(QJsonObject Document)
{
    THotkeyPreset Defaults;
    Defaults.modes = norva::input::getDefaultHotkeySets(GlobalShortcutsPresetName);
    const QJsonObject DefaultBindings = hotkeyModeBindingsToJson(Defaults);
    const QJsonArray DefaultChatOff = DefaultBindings.value(QStringLiteral("chatOff")).toArray();
    const QJsonArray DefaultChatOn = DefaultBindings.value(QStringLiteral("chatOn")).toArray();

    QJsonObject HotkeyOptions = ::shared::getJsonObject(Document, QStringLiteral("hotkeyOptions"));
    const QJsonObject OldSets = ::shared::getJsonObject(HotkeyOptions, QStringLiteral("hotkeySets"));
    QJsonObject NewSets;
    // QJsonObject keeps its keys sorted, so both walks run in ascending key order.
    for (auto Set = OldSets.constBegin(); Set != OldSets.constEnd(); ++Set)
    {
        const QJsonObject OldBindings = Set.value().toObject();
        QJsonArray ChatOff = DefaultChatOff;
        QJsonArray ChatOn = DefaultChatOn;
        for (auto Binding = OldBindings.constBegin(); Binding != OldBindings.constEnd(); ++Binding)
        {
            QJsonObject Converted;
            Converted.insert(QStringLiteral("keysequence"), Binding.key());
            Converted.insert(QStringLiteral("actionsetting"), Binding.value().toObject());
            ChatOff.append(Converted);
            ChatOn.append(Converted);
        }
        QJsonObject Preset;
        Preset.insert(QStringLiteral("chatOff"), ChatOff);
        Preset.insert(QStringLiteral("chatOn"), ChatOn);
        NewSets.insert(Set.key(), Preset);
    }
    HotkeyOptions.insert(QStringLiteral("hotkeySets"), NewSets);
    Document.insert(QStringLiteral("hotkeyOptions"), HotkeyOptions);

    QJsonObject General = ::shared::getJsonObject(Document, QStringLiteral("generalOptions"));
    if (General.contains(QStringLiteral("classicControl")))
    {
        const bool Classic = General.value(QStringLiteral("classicControl")).toBool(false);
        General.insert(QStringLiteral("controlScheme"), Classic ? 0 : 1);
        General.remove(QStringLiteral("classicControl"));
        Document.insert(QStringLiteral("generalOptions"), General);
    }
    return Document;
}

QJsonObject migrateClientOptionsToVersion2(QJsonObject Document)
{
    QJsonObject General = ::shared::getJsonObject(Document, QStringLiteral("generalOptions"));
    if (General.contains(QStringLiteral("highlightObjectUnderMouse")))
    {
        General.insert(QStringLiteral("highlightMouseTarget"),
                       General.value(QStringLiteral("highlightObjectUnderMouse")).toBool(false));
        General.remove(QStringLiteral("highlightObjectUnderMouse"));
    }
    Document.insert(QStringLiteral("generalOptions"), General);
    return Document;
}

QJsonObject migrateClientOptionsToVersion3(QJsonObject Document)
{
    if (!Document.contains(QStringLiteral("generalOptions")))
    {
        return Document;
    }
    static const std::vector<TBoolMove> Moves = {
        {QStringLiteral("showCreatureFrames"), {QStringLiteral("showFrames")}},
        {QStringLiteral("showCreaturePvpFrames"), {QStringLiteral("showFramesPvp")}},
        {QStringLiteral("showCreatureHealthBars"),
         {QStringLiteral("playerShowHealth"), QStringLiteral("creatureShowHealth")}},
        {QStringLiteral("showCreatureManaBars"), {QStringLiteral("playerShowMana")}},
        {QStringLiteral("showCreatureMarks"), {QStringLiteral("playerShowMarks"), QStringLiteral("creatureShowMarks")}},
        {QStringLiteral("showCreatureNames"), {QStringLiteral("playerShowName"), QStringLiteral("creatureShowName")}},
        {QStringLiteral("showNpcIcons"), {QStringLiteral("npcShowIcon")}},
    };
    QJsonObject General = ::shared::getJsonObject(Document, QStringLiteral("generalOptions"));
    QJsonObject Status = ::shared::getJsonObject(Document, QStringLiteral("statusOptions"));
    moveBools(General, Status, Moves);
    Document.insert(QStringLiteral("generalOptions"), General);
    Document.insert(QStringLiteral("statusOptions"), Status);
    return Document;
}

QJsonObject migrateClientOptionsToVersion4(QJsonObject Document)
{
    if (!Document.contains(QStringLiteral("generalOptions")))
    {
        return Document;
    }
    static const std::vector<TBoolMove> GeneralMoves = {
        {QStringLiteral("showTextualEffects"), {QStringLiteral("showTextualEffects")}},
        {QStringLiteral("showMessagesInGameWindow"), {QStringLiteral("showMessagesInGameWindow")}},
        {QStringLiteral("showPrivateMessagesInGameWindow"), {QStringLiteral("showPrivateMessagesInGameWindow")}},
    };
    static const std::vector<TBoolMove> ConsoleMoves = {
        {QStringLiteral("showInfoMessages"), {QStringLiteral("showInfoMessagesInConsole")}},
        {QStringLiteral("showEventMessages"), {QStringLiteral("showEventMessagesInConsole")}},
        {QStringLiteral("showStatusMessages"), {QStringLiteral("showStatusMessagesInConsole")}},
        {QStringLiteral("showStatusMessagesOfOthers"), {QStringLiteral("showStatusMessagesOfOthersInConsole")}},
        {QStringLiteral("showTimestamps"), {QStringLiteral("showTimestampsInConsole")}},
        {QStringLiteral("showLevels"), {QStringLiteral("showLevelsInConsole")}},
        {QStringLiteral("showLinkCopyWarning"), {QStringLiteral("showLinkCopyWarning")}},
    };
    QJsonObject General = ::shared::getJsonObject(Document, QStringLiteral("generalOptions"));
    QJsonObject Console = ::shared::getJsonObject(Document, QStringLiteral("consoleOptions"));
    QJsonObject Messages = ::shared::getJsonObject(Document, QStringLiteral("messagesOptions"));
    moveBools(General, Messages, GeneralMoves);
    moveBools(Console, Messages, ConsoleMoves);
    Document.insert(QStringLiteral("generalOptions"), General);
    Document.remove(QStringLiteral("consoleOptions"));
    Document.insert(QStringLiteral("messagesOptions"), Messages);
    return Document;
}

QJsonObject migrateClientOptionsToVersion5(QJsonObject Document)
{
    const QString SectionKey = QStringLiteral("sidebarWidgetsMangerOptions");
    if (!Document.contains(SectionKey))
    {
        return Document;
    }
    QJsonObject Widgets = ::shared::getJsonObject(Document, SectionKey);
    const QJsonValue Order = Widgets.value(QStringLiteral("openWidgetsOrder"));
    if (Order.isArray())
    {
        Widgets.remove(QStringLiteral("openWidgetsOrder"));
        Widgets.insert(QStringLiteral("openWidgetsOrderPerSidebar"), QJsonArray{Order});
    }
    Document.insert(SectionKey, Widgets);
    return Document;
}

QJsonObject migrateClientOptionsToVersion7(QJsonObject Document)
{
    if (!Document.contains(QStringLiteral("options")))
    {
        return Document;
    }
    static const std::vector<TBoolMove> Moves = {
        {QStringLiteral("actionBarShowRight"),
         {QStringLiteral("actionBarsShowBottom"), QStringLiteral("actionBarsShowRight")}},
        {QStringLiteral("actionBarShowLeft"), {QStringLiteral("actionBarsShowLeft")}},
        {QStringLiteral("actionBarShowAction1"), {QStringLiteral("actionBarShowBottom1")}},
        {QStringLiteral("actionBarShowAction2"), {QStringLiteral("actionBarShowBottom2")}},
        {QStringLiteral("actionBarShowAction3"), {QStringLiteral("actionBarShowBottom3")}},
    };
    QJsonObject Options = ::shared::getJsonObject(Document, QStringLiteral("options"));
    moveBools(Options, Options, Moves);
    Document.insert(QStringLiteral("options"), Options);
    return Document;
}

} // namespace norva::config
