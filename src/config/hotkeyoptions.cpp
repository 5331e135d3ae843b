#include "config/hotkeyoptions.h"

namespace norva::config
{
namespace
{

const char* const ArrowKeyNames[] = {"Left", "Right", "Up", "Down"};

// The modifier prefixes of the rotation options that are on, in the order Ctrl, Shift, Alt.
QStringList rotationPrefixes(bool RotateWithCtrl, bool RotateWithShift, bool RotateWithAlt)
{
    QStringList Prefixes;
    if (RotateWithCtrl)
    {
        Prefixes.append(QStringLiteral("Ctrl+"));
    }
    if (RotateWithShift)
    {
        Prefixes.append(QStringLiteral("Shift+"));
    }
    if (RotateWithAlt)
    {
        Prefixes.append(QStringLiteral("Alt+"));
    }
    return Prefixes;
}

const THotkeyBindings* findBindings(const std::map<QString, THotkeyPreset>& Presets, const QString& Name,
                                    quint8 ChatMode)
{
    const auto Preset = Presets.find(Name);
    if (Preset == Presets.end())
    {
        return nullptr;
    }
    const auto Mode = Preset->second.modes.find(ChatMode);
    return Mode == Preset->second.modes.end() ? nullptr : &Mode->second;
}

} // namespace

const QStringList StraightMovementActionNames = {QStringLiteral("GoNorth"), QStringLiteral("GoWest"),
                                                 QStringLiteral("GoSouth"), QStringLiteral("GoEast")};

void insertOccupiedKeySequences(const THotkeyBindings* Bindings, bool RotateWithCtrl, bool RotateWithShift,
                                bool RotateWithAlt, std::set<QKeySequence>& KeySequences)
{
    const QStringList Prefixes = rotationPrefixes(RotateWithCtrl, RotateWithShift, RotateWithAlt);
    if (Bindings)
    {
        for (const THotkeyBinding& Binding : *Bindings)
        {
            if (!Binding.keySequence.isEmpty())
            {
                KeySequences.insert(Binding.keySequence);
            }
            if (StraightMovementActionNames.contains(Binding.actionSetting.action))
            {
                const QString KeyText = Binding.keySequence.toString(QKeySequence::PortableText);
                for (const QString& Prefix : Prefixes)
                {
                    KeySequences.insert(QKeySequence::fromString(Prefix + KeyText, QKeySequence::NativeText));
                }
            }
        }
    }
    for (const char* Key : ArrowKeyNames)
    {
        for (const QString& Prefix : Prefixes)
        {
            KeySequences.insert(QKeySequence::fromString(Prefix + QLatin1String(Key), QKeySequence::NativeText));
        }
    }
}

THotkeyPreset& THotkeyOptions::preset(const QString& Name)
{
    return presets[Name];
}

void THotkeyOptions::assignActionSetting(const QString& Name, quint8 ChatMode, const QKeySequence& KeySequence,
                                         const TNorvaHotkeyActionSetting& ActionSetting)
{
    THotkeyBindings& Bindings = preset(Name).modes[ChatMode];
    Bindings.get<TByKeySequence>().erase(KeySequence);
    Bindings.push_back(THotkeyBinding{KeySequence, ActionSetting});
}

void THotkeyOptions::removeKeySequence(const QString& Name, quint8 ChatMode, const QKeySequence& KeySequence)
{
    const auto Preset = presets.find(Name);
    if (Preset == presets.end())
    {
        return;
    }
    const auto Mode = Preset->second.modes.find(ChatMode);
    if (Mode != Preset->second.modes.end())
    {
        Mode->second.get<TByKeySequence>().erase(KeySequence);
    }
}

std::size_t THotkeyOptions::removeMode(const QString& Name, quint8 ChatMode)
{
    return preset(Name).modes.erase(ChatMode);
}

void THotkeyOptions::setModeBindings(const QString& Name, quint8 ChatMode, const THotkeyBindings& Bindings)
{
    THotkeyBindings& Target = preset(Name).modes[ChatMode];
    if (&Target != &Bindings)
    {
        Target = Bindings;
    }
}

void THotkeyOptions::setPresetBindings(const QString& Name, const THotkeyModes& Modes)
{
    THotkeyPreset& Target = preset(Name);
    if (&Target.modes != &Modes)
    {
        Target.modes = Modes;
    }
}

THotkeyModes THotkeyOptions::presetByName(const QString& Name) const
{
    const auto Preset = presets.find(Name);
    return Preset == presets.end() ? THotkeyModes() : Preset->second.modes;
}

THotkeyActionBarMappings THotkeyOptions::actionBarMappings(const QString& Name) const
{
    const auto Preset = presets.find(Name);
    return Preset == presets.end() ? THotkeyActionBarMappings() : Preset->second.actionBarMappings;
}

THotkeyPreset THotkeyOptions::presetCopy(const QString& Name) const
{
    const auto Preset = presets.find(Name);
    return Preset == presets.end() ? THotkeyPreset() : Preset->second;
}

void THotkeyOptions::renamePreset(const QString& OldName, const QString& NewName)
{
    // Renaming onto itself would copy the preset and then remove it: leave it alone instead.
    if (OldName == NewName)
    {
        return;
    }
    const auto Old = presets.find(OldName);
    if (Old == presets.end())
    {
        return;
    }
    THotkeyPreset Moved = Old->second;
    presets.erase(Old);
    presets[NewName] = std::move(Moved);
}

std::size_t THotkeyOptions::removePreset(const QString& Name)
{
    return presets.erase(Name);
}

std::set<QString> THotkeyOptions::presetNameSet() const
{
    std::set<QString> Names;
    for (const auto& Entry : presets)
    {
        Names.insert(Entry.first);
    }
    return Names;
}

QStringList THotkeyOptions::presetNames() const
{
    QStringList Names;
    for (const auto& Entry : presets)
    {
        Names.append(Entry.first);
    }
    return Names;
}

void THotkeyOptions::setActivePreset(const QString& Name)
{
    currentHotkeySetName = Name;
    if (presets.find(Name) == presets.end())
    {
        presets.emplace(Name, THotkeyPreset());
    }
}

void THotkeyOptions::setActivePresetIndex(int Index)
{
    const QStringList Names = presetNames();
    if (Index >= 0 && Index < Names.size())
    {
        setActivePreset(Names.at(Index));
    }
}

int THotkeyOptions::activePresetIndex() const
{
    return presetNames().indexOf(currentHotkeySetName);
}

std::vector<QKeySequence>
THotkeyOptions::keySequencesForActionSetting(const QString& Name, quint8 ChatMode,
                                             const TNorvaHotkeyActionSetting& ActionSetting) const
{
    std::vector<QKeySequence> KeySequences;
    if (const THotkeyBindings* Bindings = findBindings(presets, Name, ChatMode))
    {
        for (const THotkeyBinding& Binding : *Bindings)
        {
            if (Binding.actionSetting == ActionSetting)
            {
                KeySequences.push_back(Binding.keySequence);
            }
        }
    }
    return KeySequences;
}

std::set<QKeySequence> THotkeyOptions::occupiedKeySequences(const QString& Name, quint8 ChatMode, bool RotateWithCtrl,
                                                            bool RotateWithShift, bool RotateWithAlt) const
{
    std::set<QKeySequence> KeySequences;
    insertOccupiedKeySequences(findBindings(presets, Name, ChatMode), RotateWithCtrl, RotateWithShift, RotateWithAlt,
                               KeySequences);
    return KeySequences;
}

std::map<QKeySequence, QString> THotkeyOptions::keySequenceDescriptions(const QString& Name, quint8 ChatMode) const
{
    std::map<QKeySequence, QString> Descriptions;
    if (const THotkeyBindings* Bindings = findBindings(presets, Name, ChatMode))
    {
        for (const THotkeyBinding& Binding : *Bindings)
        {
            if (!Binding.keySequence.isEmpty())
            {
                Descriptions.emplace(Binding.keySequence, Binding.actionSetting.descriptionText());
            }
        }
    }
    return Descriptions;
}

} // namespace norva::config
