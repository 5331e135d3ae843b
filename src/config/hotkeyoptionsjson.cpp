#include "config/hotkeyoptionsjson.h"

#include "shared/jsonvalidatorgetters.h"

#include <QDebug>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace norva::config
{
namespace
{

const std::pair<EHotkeyUseObjectType, const char*> UseObjectTypeNames[] = {
    {EHotkeyUseObjectType::Use, "Use"},
    {EHotkeyUseObjectType::UseOnYourself, "UseOnYourself"},
    {EHotkeyUseObjectType::UseOnTarget, "UseOnTarget"},
    {EHotkeyUseObjectType::SelectUseTarget, "SelectUseTarget"},
    {EHotkeyUseObjectType::Equip, "Equip"},
};

const char* const ChatModeKeys[] = {"chatOff", "chatOn"};

bool isChatTextTooLong(const QString& Text)
{
    return Text.size() > MaximumHotkeyChatTextLength;
}

// What the writer leaves out: empty settings and chat texts the reader would reject.
bool isWrittenEmpty(const TNorvaHotkeyActionSetting& Setting)
{
    return Setting.isEmpty() || isChatTextTooLong(Setting.chatText);
}

QJsonArray bindingsToJson(const THotkeyModes& Modes, quint8 ChatMode)
{
    QJsonArray Array;
    const auto Mode = Modes.find(ChatMode);
    if (Mode == Modes.end())
    {
        return Array;
    }
    for (const THotkeyBinding& Binding : Mode->second)
    {
        if (isWrittenEmpty(Binding.actionSetting))
        {
            if (!Binding.actionSetting.isEmpty())
            {
                qWarning() << "Hotkey chat text is too long, binding not saved:"
                           << Binding.keySequence.toString(QKeySequence::PortableText);
            }
            continue;
        }
        QJsonObject Object;
        Object.insert(QStringLiteral("keysequence"), Binding.keySequence.toString(QKeySequence::PortableText));
        Object.insert(QStringLiteral("actionsetting"), hotkeyActionSettingToJson(Binding.actionSetting));
        Array.append(Object);
    }
    return Array;
}

QString rethrowPrefix(const QString& Prefix, const std::exception& Error)
{
    return Prefix + QString::fromLocal8Bit(Error.what());
}

void readBindings(THotkeyOptions& Options, const QString& PresetName, quint8 ChatMode, const QJsonValue& Value)
{
    for (const QJsonValue& Element : Value.toArray())
    {
        const QJsonObject Object = Element.toObject();
        const QJsonValue KeySequenceText = Object.value(QStringLiteral("keysequence"));
        const QJsonValue SettingObject = Object.value(QStringLiteral("actionsetting"));
        if (!Element.isObject() || !KeySequenceText.isString() || !SettingObject.isObject())
        {
            continue;
        }
        const QKeySequence KeySequence = QKeySequence::fromString(KeySequenceText.toString(), QKeySequence::NativeText);
        TNorvaHotkeyActionSetting Setting;
        try
        {
            Setting = hotkeyActionSettingFromJson(SettingObject.toObject());
        }
        catch (const std::runtime_error& Error)
        {
            const QString Prefix = KeySequence.toString(QKeySequence::PortableText) + QStringLiteral(": ");
            throw std::runtime_error(rethrowPrefix(Prefix, Error).toStdString());
        }
        Options.assignActionSetting(PresetName, ChatMode, KeySequence, Setting);
    }
}

} // namespace

QJsonObject hotkeyActionSettingToJson(const TNorvaHotkeyActionSetting& Setting)
{
    QJsonObject Object;
    if (!Setting.chatText.isEmpty())
    {
        if (!isChatTextTooLong(Setting.chatText))
        {
            Object.insert(QStringLiteral("chatText"), Setting.chatText);
            Object.insert(QStringLiteral("sendAutomatically"), Setting.sendAutomatically);
        }
    }
    else if (!Setting.action.isEmpty())
    {
        Object.insert(QStringLiteral("action"), Setting.action);
    }
    else if (Setting.useObject != 0)
    {
        Object.insert(QStringLiteral("useObject"), int(Setting.useObject));
        for (const auto& [Type, Name] : UseObjectTypeNames)
        {
            if (Type == Setting.useType)
            {
                Object.insert(QStringLiteral("useType"), QLatin1String(Name));
            }
        }
        if (Setting.liquidTypeSet)
        {
            Object.insert(QStringLiteral("liquidType"), int(Setting.liquidType));
        }
        else if (Setting.upgradeTierSet)
        {
            Object.insert(QStringLiteral("upgradeTier"), int(Setting.upgradeTier));
        }
        if (Setting.useType == EHotkeyUseObjectType::Equip)
        {
            Object.insert(QStringLiteral("useEquipSmartMode"), Setting.useEquipSmartMode);
        }
    }
    return Object;
}

TNorvaHotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& Object)
{
    TNorvaHotkeyActionSetting Setting;
    if (Object.contains(QStringLiteral("chatText")))
    {
        Setting.chatText = Object.value(QStringLiteral("chatText")).toString();
        if (isChatTextTooLong(Setting.chatText))
        {
            throw std::runtime_error("Hotkey chat text is too long.");
        }
        if (!Setting.chatText.isEmpty())
        {
            Setting.useObject = 0;
        }
        Setting.sendAutomatically = ::shared::getJsonBool(Object, QStringLiteral("sendAutomatically"), false);
    }
    else if (Object.contains(QStringLiteral("action")))
    {
        Setting.action = Object.value(QStringLiteral("action")).toString();
    }
    else if (Object.contains(QStringLiteral("useObject")))
    {
        const int Id =
            ::shared::getJsonIntInRange(Object, QStringLiteral("useObject"), 0, std::numeric_limits<int>::max(), 0);
        const quint16 ObjectTypeId = quint16(Id);
        if (Object.contains(QStringLiteral("liquidType")))
        {
            Setting.setUseObjectWithLiquidType(
                ObjectTypeId, quint8(::shared::jsonValueToInt(Object.value(QStringLiteral("liquidType")))));
        }
        else if (Object.contains(QStringLiteral("upgradeTier")))
        {
            Setting.setUseObjectWithUpgradeTier(
                ObjectTypeId, quint8(::shared::jsonValueToInt(Object.value(QStringLiteral("upgradeTier")))));
        }
        else
        {
            Setting.setUseObject(ObjectTypeId);
        }
        const QString TypeName = Object.value(QStringLiteral("useType")).toString();
        for (const auto& [Type, Name] : UseObjectTypeNames)
        {
            if (TypeName == QLatin1String(Name))
            {
                Setting.useType = Type;
            }
        }
        if (Setting.useType == EHotkeyUseObjectType::Equip && Object.contains(QStringLiteral("useEquipSmartMode")))
        {
            Setting.useEquipSmartMode = Object.value(QStringLiteral("useEquipSmartMode")).toBool(false);
        }
    }
    return Setting;
}

QJsonArray actionBarMappingsToJsonArray(const THotkeyActionBarMappings& Mappings)
{
    // Sorted by bar and button so that a saved file does not depend on the hash order.
    std::vector<std::pair<std::pair<int, int>, const TNorvaHotkeyActionSetting*>> Entries;
    for (const auto& [Bar, Buttons] : Mappings)
    {
        for (const auto& [Button, Setting] : Buttons)
        {
            Entries.push_back({{int(Bar), Button}, &Setting});
        }
    }
    std::sort(Entries.begin(), Entries.end(),
              [](const auto& Left, const auto& Right) { return Left.first < Right.first; });
    QJsonArray Array;
    for (const auto& [Position, Setting] : Entries)
    {
        if (isWrittenEmpty(*Setting))
        {
            if (!Setting->isEmpty())
            {
                qWarning() << "Hotkey chat text is too long, action button not saved: bar" << Position.first << "button"
                           << Position.second;
            }
            continue;
        }
        QJsonObject Object;
        Object.insert(QStringLiteral("actionBar"), Position.first);
        Object.insert(QStringLiteral("actionButton"), Position.second);
        Object.insert(QStringLiteral("actionsetting"), hotkeyActionSettingToJson(*Setting));
        Array.append(Object);
    }
    return Array;
}

QJsonObject actionBarOptionsToJson(const THotkeyActionBarMappings& Mappings)
{
    QJsonObject Object;
    Object.insert(QStringLiteral("mappings"), actionBarMappingsToJsonArray(Mappings));
    return Object;
}

THotkeyActionBarMappings actionBarMappingsFromJsonArray(const QJsonArray& Array)
{
    THotkeyActionBarMappings Mappings;
    for (const QJsonValue& Element : Array)
    {
        const QJsonObject Object = Element.toObject();
        const QJsonValue Bar = Object.value(QStringLiteral("actionBar"));
        const QJsonValue Button = Object.value(QStringLiteral("actionButton"));
        const QJsonValue SettingObject = Object.value(QStringLiteral("actionsetting"));
        if (!Element.isObject() || !Bar.isDouble() || !Button.isDouble() || !SettingObject.isObject())
        {
            continue;
        }
        const quint8 BarNumber = quint8(::shared::jsonValueToInt(Bar));
        const quint8 ButtonNumber = quint8(::shared::jsonValueToInt(Button));
        try
        {
            Mappings[BarNumber][ButtonNumber] = hotkeyActionSettingFromJson(SettingObject.toObject());
        }
        catch (const std::runtime_error& Error)
        {
            const QString Prefix = QStringLiteral("actionbar %1 button %2: ").arg(BarNumber).arg(ButtonNumber);
            throw std::runtime_error(rethrowPrefix(Prefix, Error).toStdString());
        }
    }
    return Mappings;
}

QJsonObject hotkeyModeBindingsToJson(const THotkeyPreset& Preset)
{
    QJsonObject Object;
    for (quint8 ChatMode : {ChatModeOff, ChatModeOn})
    {
        Object.insert(QLatin1String(ChatModeKeys[ChatMode]), bindingsToJson(Preset.modes, ChatMode));
    }
    return Object;
}

QJsonObject hotkeyPresetToJson(const THotkeyPreset& Preset)
{
    QJsonObject Object = hotkeyModeBindingsToJson(Preset);
    Object.insert(QStringLiteral("actionBarOptions"), actionBarOptionsToJson(Preset.actionBarMappings));
    return Object;
}

QJsonObject hotkeyOptionsToJson(const THotkeyOptions& Options)
{
    QJsonObject Sets;
    for (const auto& [Name, Preset] : Options.presets)
    {
        Sets.insert(Name, hotkeyPresetToJson(Preset));
    }
    QJsonObject Object;
    Object.insert(QStringLiteral("autoSwitchHotkeyPreset"), Options.autoSwitchHotkeyPreset);
    Object.insert(QStringLiteral("showStaticHotkeysFirst"), Options.showStaticHotkeysFirst);
    Object.insert(QStringLiteral("currentHotkeySetName"), Options.currentHotkeySetName);
    Object.insert(QStringLiteral("hotkeySets"), Sets);
    return Object;
}

THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& Object)
{
    THotkeyOptions Options;
    Options.autoSwitchHotkeyPreset = ::shared::getJsonBool(Object, QStringLiteral("autoSwitchHotkeyPreset"), false);
    Options.showStaticHotkeysFirst = ::shared::getJsonBool(Object, QStringLiteral("showStaticHotkeysFirst"), true);

    const QJsonObject Sets = ::shared::getJsonObject(Object, QStringLiteral("hotkeySets"));
    for (auto Set = Sets.constBegin(); Set != Sets.constEnd(); ++Set)
    {
        const QString& Name = Set.key();
        const QJsonObject PresetObject = Set.value().toObject();
        Options.presets[Name] = THotkeyPreset();
        for (quint8 ChatMode : {ChatModeOff, ChatModeOn})
        {
            readBindings(Options, Name, ChatMode, PresetObject.value(QLatin1String(ChatModeKeys[ChatMode])));
        }
        const QJsonValue ActionBarOptions = PresetObject.value(QStringLiteral("actionBarOptions"));
        if (ActionBarOptions.isObject())
        {
            Options.presets[Name].actionBarMappings = actionBarMappingsFromJsonArray(
                ::shared::getJsonArray(ActionBarOptions.toObject(), QStringLiteral("mappings")));
        }
    }

    const QString Current = ::shared::getJsonString(Object, QStringLiteral("currentHotkeySetName"));
    if (!Current.isEmpty() && Options.presets.count(Current) != 0)
    {
        Options.setActivePreset(Current);
    }
    else if (!Options.presets.empty())
    {
        Options.setActivePreset(Options.presets.begin()->first);
    }
    return Options;
}

} // namespace norva::config
