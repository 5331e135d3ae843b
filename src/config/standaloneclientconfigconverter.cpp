#include "config/standaloneclientconfigconverter.h"

#include "config/controlscheme.h"
#include "config/defaulthotkeyoptions.h"
#include "config/defaulthotkeysets.h"

#include <QFile>
#include <QKeySequence>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace norva::config
{
namespace
{
const QString Separator = QStringLiteral(" = ");

// Flags that set one boolean option each.
const std::array<std::pair<const char*, EClientOption>, 15> FlagOptions = {{
    {"QuickLootAllCorpsesOnCoordinate", EClientOption::quickLootAllCorpsesOnCoordinateEnabled},
    {"CooldownBar", EClientOption::cooldownBarEnabled},
    {"AskBeforeBuy", EClientOption::storeAskBeforeBuyingProducts},
    {"StayLoggedDefault", EClientOption::sessionRemainLoggedIn},
    {"InfoMessages", EClientOption::consoleShowInfoMessages},
    {"EventMessages", EClientOption::consoleShowEventMessages},
    {"StatusMessages", EClientOption::consoleShowStatusMessagesOwn},
    {"StatusMsgOfOthers", EClientOption::consoleShowStatusMessagesOfOthers},
    {"TimeStamps", EClientOption::consoleShowTimestamps},
    {"Levels", EClientOption::consoleShowLevels},
    {"TextualEffects", EClientOption::gameWindowShowTextualEffects},
    {"PrivateMessages", EClientOption::gameWindowShowPrivateMessages},
    {"CreatureIcons", EClientOption::creatueShowNpcIcon},
    {"LightEffects", EClientOption::lightEffectsEnabled},
    {"NoStretching", EClientOption::gameWindowScaleOnlyByEvenMultiples},
}};

bool isKey(const TPreprocessedLine& Line, const char* Key)
{
    return Line.key.compare(QLatin1String(Key), Qt::CaseInsensitive) == 0;
}

bool readFlag(const QString& Value)
{
    return Value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

int readNumber(const QString& Value, int Fallback)
{
    bool Ok = false;
    const int Number = Value.toInt(&Ok, 10);
    return Ok ? Number : Fallback;
}

// The text without its first and last character (the quotes; nothing checks that they are).
QString withoutEnclosingCharacters(const QString& Text)
{
    return Text.size() < 2 ? QString() : Text.mid(1, Text.size() - 2);
}

// The comma-separated parts between the brackets; no parts when the brackets are missing.
QStringList readBracketedList(const QString& Value, QChar Opening, QChar Closing)
{
    if (Value.size() < 2 || !Value.startsWith(Opening) || !Value.endsWith(Closing))
    {
        return {};
    }
    return withoutEnclosingCharacters(Value).split(QLatin1Char(','), Qt::KeepEmptyParts);
}

std::vector<QString> readNameList(const QString& Value)
{
    std::vector<QString> Names;
    for (const QString& Part : readBracketedList(Value, QLatin1Char('{'), QLatin1Char('}')))
    {
        const QString Name = withoutEnclosingCharacters(Part);
        // "{}" is how an empty list is written; it names nobody.
        if (!Name.isEmpty())
        {
            Names.push_back(Name);
        }
    }
    return Names;
}

QKeySequence hotkeyKeySequence(int KeyIndex)
{
    if (KeyIndex >= 0 && KeyIndex <= 11)
    {
        return QKeySequence(QStringLiteral("F%1").arg(KeyIndex + 1));
    }
    if (KeyIndex >= 12 && KeyIndex <= 23)
    {
        return QKeySequence(QStringLiteral("Shift+F%1").arg(KeyIndex - 11));
    }
    if (KeyIndex >= 24 && KeyIndex <= 35)
    {
        return QKeySequence(QStringLiteral("Ctrl+F%1").arg(KeyIndex - 23));
    }
    return QKeySequence();
}

} // namespace

const std::vector<TStandAloneClientConfigConverter::THandler>& TStandAloneClientConfigConverter::lineHandlers()
{
    using T = TStandAloneClientConfigConverter;
    static const std::vector<THandler> Handlers = {
        &T::handleClassicControl,
        &T::handleAutoChaseOff,
        &T::handleFlagOption,
        &T::handleCreatureInfo,
        &T::handleCreatureMarks,
        &T::handleCreaturePvPFrames,
        &T::handleBasicBrightness,
        &T::handleConfineFramerate,
        &T::handleAntialiasing,
        &T::handleOpenChannel,
        &T::handleIgnore,
        &T::handleWhite,
        &T::handleHotkeyActivePreset,
        &T::handleAutoSwitchPreset,
        &T::handleHotkeyPreset,
        &T::handleHotkey,
    };
    return Handlers;
}

TStandAloneClientConfigConverter::TStandAloneClientConfigConverter(THotkeyObjectTypeLookup ObjectTypeLookup)
    : m_ObjectTypeLookup(std::move(ObjectTypeLookup))
{
    m_ConvertedOptions.setBoolOption(EClientOption::dragAndDropDefaultActionIsMoveAll, false);
}

bool TStandAloneClientConfigConverter::preprocessLine(const QString& Line, TPreprocessedLine& Result)
{
    const QString Trimmed = Line.trimmed();
    if (Trimmed.isEmpty())
    {
        return false;
    }
    const QStringList Parts = Trimmed.split(Separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (Parts.size() != 2 || Trimmed.startsWith(QLatin1Char('#')))
    {
        return false;
    }
    Result.key = Parts.at(0);
    Result.value = Parts.at(1);
    return true;
}

void TStandAloneClientConfigConverter::convert(QTextStream& Stream)
{
    QString Line;
    while (Stream.readLineInto(&Line))
    {
        TPreprocessedLine Preprocessed;
        if (preprocessLine(Line, Preprocessed))
        {
            applyLine(Preprocessed);
        }
    }
}

void TStandAloneClientConfigConverter::applyLine(const TPreprocessedLine& Line)
{
    for (const THandler Handler : lineHandlers())
    {
        if ((this->*Handler)(Line))
        {
            return;
        }
    }
}

bool TStandAloneClientConfigConverter::handleClassicControl(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "ClassicControl"))
    {
        return false;
    }
    m_ConvertedOptions.setControlScheme(readFlag(Line.value) ? EControlScheme::Classic : EControlScheme::Legacy);
    return true;
}

bool TStandAloneClientConfigConverter::handleAutoChaseOff(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "AutoChaseOff"))
    {
        return false;
    }
    m_ConvertedOptions.setBoolOption(EClientOption::autoChaseEnabled, !readFlag(Line.value));
    return true;
}

bool TStandAloneClientConfigConverter::handleFlagOption(const TPreprocessedLine& Line)
{
    for (const auto& [Key, Option] : FlagOptions)
    {
        if (isKey(Line, Key))
        {
            m_ConvertedOptions.setBoolOption(Option, readFlag(Line.value));
            return true;
        }
    }
    return false;
}

bool TStandAloneClientConfigConverter::handleCreatureInfo(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "CreatureInfo"))
    {
        return false;
    }
    // 0 nothing, 1 the bars, 2 the bars and the names.
    const int Level = readNumber(Line.value, 0);
    m_ConvertedOptions.setBoolOption(EClientOption::playerShowName, Level == 2);
    m_ConvertedOptions.setBoolOption(EClientOption::creatureShowName, Level == 2);
    m_ConvertedOptions.setBoolOption(EClientOption::playerShowHealth, Level > 0);
    m_ConvertedOptions.setBoolOption(EClientOption::playerShowMana, Level > 0);
    m_ConvertedOptions.setBoolOption(EClientOption::creatureShowHealth, Level > 0);
    return true;
}

bool TStandAloneClientConfigConverter::handleCreatureMarks(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "CreatureMarks"))
    {
        return false;
    }
    const bool Flag = readFlag(Line.value);
    m_ConvertedOptions.setBoolOption(EClientOption::playerShowMarks, Flag);
    m_ConvertedOptions.setBoolOption(EClientOption::creatureShowMarks, Flag);
    return true;
}

bool TStandAloneClientConfigConverter::handleCreaturePvPFrames(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "CreaturePvPFrames"))
    {
        return false;
    }
    const bool Flag = readFlag(Line.value);
    m_ConvertedOptions.setBoolOption(EClientOption::combatShowFrames, Flag);
    m_ConvertedOptions.setBoolOption(EClientOption::combatShowPvpFrames, Flag);
    return true;
}

bool TStandAloneClientConfigConverter::handleBasicBrightness(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "BasicBrightness"))
    {
        return false;
    }
    bool Ok = false;
    const double Brightness = Line.value.toDouble(&Ok);
    // The older client counted the ambient light in 128ths.
    m_ConvertedOptions.setFloatOption(EClientOption::lightAmbientLevel,
                                      static_cast<float>(Ok ? Brightness : 0.0) * 0.0078125F);
    return true;
}

bool TStandAloneClientConfigConverter::handleConfineFramerate(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "ConfineFramerate"))
    {
        return false;
    }
    // The older client kept the limit in one byte; above 200 meant no limit.
    const int Limit = static_cast<quint8>(readNumber(Line.value, 60));
    m_ConvertedOptions.setBoolOption(EClientOption::frameRateLimitEnabled, Limit <= 200);
    m_ConvertedOptions.setIntOption(EClientOption::frameRateLimit, std::clamp(Limit, 10, 200));
    return true;
}

bool TStandAloneClientConfigConverter::handleAntialiasing(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "Antialiasing"))
    {
        return false;
    }
    m_ConvertedOptions.setIntOption(EClientOption::antialiasingMode, readFlag(Line.value) ? 1 : 0);
    return true;
}

bool TStandAloneClientConfigConverter::handleOpenChannel(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "OpenChannel"))
    {
        return false;
    }
    bool Ok = false;
    const int Channel = Line.value.toInt(&Ok, 10);
    if (!Ok || Channel < 0 || Channel > 9)
    {
        return false;
    }
    m_ConvertedChatOptions.openChannels.push_back(static_cast<quint16>(Channel));
    return true;
}

bool TStandAloneClientConfigConverter::handleIgnore(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "Ignore"))
    {
        return false;
    }
    for (const QString& Name : readNameList(Line.value))
    {
        m_ConvertedWhiteBlacklistOptions.blacklistedNames.push_back(Name);
    }
    return true;
}

bool TStandAloneClientConfigConverter::handleWhite(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "White"))
    {
        return false;
    }
    for (const QString& Name : readNameList(Line.value))
    {
        m_ConvertedWhiteBlacklistOptions.whitelistedNames.push_back(Name);
    }
    return true;
}

bool TStandAloneClientConfigConverter::handleHotkeyActivePreset(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "HotkeyActivePreset"))
    {
        return false;
    }
    m_ConvertedHotkeyOptions.setActivePreset(withoutEnclosingCharacters(Line.value));
    return true;
}

bool TStandAloneClientConfigConverter::handleAutoSwitchPreset(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "AutoSwitchPreset"))
    {
        return false;
    }
    m_ConvertedHotkeyOptions.autoSwitchHotkeyPreset = readFlag(Line.value);
    return true;
}

bool TStandAloneClientConfigConverter::handleHotkeyPreset(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "HotkeyPreset"))
    {
        return false;
    }
    return applyHotkeyTuple(readBracketedList(Line.value, QLatin1Char('('), QLatin1Char(')')));
}

bool TStandAloneClientConfigConverter::handleHotkey(const TPreprocessedLine& Line)
{
    if (!isKey(Line, "Hotkey"))
    {
        return false;
    }
    QStringList Tuple = readBracketedList(Line.value, QLatin1Char('('), QLatin1Char(')'));
    Tuple.prepend(QStringLiteral("\"Default\""));
    return applyHotkeyTuple(Tuple);
}

bool TStandAloneClientConfigConverter::applyHotkeyTuple(const QStringList& Tuple)
{
    if (Tuple.size() != 6)
    {
        return false;
    }
    const QString PresetName = withoutEnclosingCharacters(Tuple.at(0));
    const QKeySequence KeySequence = hotkeyKeySequence(readNumber(Tuple.at(1), 99));

    QString Text = withoutEnclosingCharacters(Tuple.at(2));
    Text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    Text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    bool SendAutomatically = false;
    if (Text.endsWith(QLatin1Char('\n')))
    {
        Text.chop(1);
        SendAutomatically = true;
    }
    const auto ObjectTypeId = static_cast<quint16>(readNumber(Tuple.at(3), 0));
    const auto Parameter = static_cast<quint8>(readNumber(Tuple.at(4), 0));
    const int UseCode = readNumber(Tuple.at(5), 99);

    TNorvaHotkeyActionSetting Setting;
    if (!Text.isEmpty())
    {
        Setting.chatText = Text;
        Setting.sendAutomatically = SendAutomatically;
    }
    else if (ObjectTypeId != 0)
    {
        const THotkeyObjectTypeInfo ObjectType =
            m_ObjectTypeLookup ? m_ObjectTypeLookup(ObjectTypeId) : THotkeyObjectTypeInfo();
        switch (UseCode)
        {
        case 1:
            Setting.useType = EHotkeyUseObjectType::UseOnTarget;
            break;
        case 2:
            Setting.useType = EHotkeyUseObjectType::UseOnYourself;
            break;
        case 3:
            Setting.useType = EHotkeyUseObjectType::Equip;
            break;
        default:
            Setting.useType = ObjectType.multiUse ? EHotkeyUseObjectType::SelectUseTarget : EHotkeyUseObjectType::Use;
            break;
        }
        if (ObjectType.liquidContainer || ObjectType.liquidPool)
        {
            Setting.setUseObjectWithLiquidType(ObjectTypeId, Parameter);
        }
        else if (ObjectType.hasUpgradeClassification)
        {
            Setting.setUseObjectWithUpgradeTier(ObjectTypeId, Parameter);
        }
        else
        {
            Setting.setUseObject(ObjectTypeId);
        }
    }
    if (KeySequence.isEmpty() || Setting.isEmpty())
    {
        return false;
    }
    if (m_ConvertedHotkeyOptions.presetNameSet().count(PresetName) == 0)
    {
        m_ConvertedHotkeyOptions.setPresetBindings(PresetName,
                                                   norva::input::getDefaultHotkeySets(GlobalShortcutsPresetName));
    }
    m_ConvertedHotkeyOptions.assignActionSetting(PresetName, 0, KeySequence, Setting);
    m_ConvertedHotkeyOptions.assignActionSetting(PresetName, 1, KeySequence, Setting);
    return true;
}

bool importStandAloneClientConfig(const QString& ConfigFile, const THotkeyObjectTypeLookup& ObjectTypeLookup,
                                  TClientOptions& LiveOptions)
{
    TStandAloneClientConfigConverter Converter(ObjectTypeLookup);
    QFile File(ConfigFile);
    if (!File.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QTextStream Stream(&File);
    Converter.convert(Stream);
    File.close();

    LiveOptions.assignOptionValues(Converter.getConvertedOptions());
    LiveOptions.setChatOptions(Converter.getConvertedChatOptions());
    LiveOptions.setWhiteBlacklistOptions(Converter.getConvertedWhiteBlacklistOptions());
    LiveOptions.setHotkeyOptions(Converter.getConvertedHotkeyOptions());
    return true;
}

} // namespace norva::config
