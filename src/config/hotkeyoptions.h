#pragma once

#include "config/hotkeypreset.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

namespace norva::config
{

// The walking actions whose keys, combined with a rotation modifier, turn the character instead.
extern const QStringList StraightMovementActionNames;

// The player's hotkeys: named presets and which one is active. A plain value; its users work on
// copies and hand whole values back. Operations that name a missing preset or chat mode create
// it (as a new preset or empty bindings) where the table of each operation says so.
struct THotkeyOptions
{
    QString currentHotkeySetName;
    bool autoSwitchHotkeyPreset = true;
    bool showStaticHotkeysFirst = true;
    std::map<QString, THotkeyPreset> presets;

    // The preset, created when missing.
    THotkeyPreset& preset(const QString& Name);
    // Replaces any binding of the key sequence in that mode and appends the new one at the end.
    void assignActionSetting(const QString& Name, quint8 ChatMode, const QKeySequence& KeySequence,
                             const TNorvaHotkeyActionSetting& ActionSetting);
    void removeKeySequence(const QString& Name, quint8 ChatMode, const QKeySequence& KeySequence);
    std::size_t removeMode(const QString& Name, quint8 ChatMode);
    void setModeBindings(const QString& Name, quint8 ChatMode, const THotkeyBindings& Bindings);
    void setPresetBindings(const QString& Name, const THotkeyModes& Modes);
    // Copy of the preset's modes; no chat mode at all when there is no such preset.
    THotkeyModes presetByName(const QString& Name) const;
    THotkeyActionBarMappings actionBarMappings(const QString& Name) const;
    // Copy of the preset; a new preset when there is none.
    THotkeyPreset presetCopy(const QString& Name) const;
    void renamePreset(const QString& OldName, const QString& NewName);
    std::size_t removePreset(const QString& Name);
    std::set<QString> presetNameSet() const;
    QStringList presetNames() const;
    void setActivePreset(const QString& Name);
    void setActivePresetIndex(int Index);
    int activePresetIndex() const;
    std::vector<QKeySequence> keySequencesForActionSetting(const QString& Name, quint8 ChatMode,
                                                           const TNorvaHotkeyActionSetting& ActionSetting) const;
    // The key sequences a new binding may not take: the bound ones and, for each rotation
    // modifier that is on, the modifier with the walking keys and the arrow keys.
    std::set<QKeySequence> occupiedKeySequences(const QString& Name, quint8 ChatMode, bool RotateWithCtrl,
                                                bool RotateWithShift, bool RotateWithAlt) const;
    // What each bound key sequence of the preset's chat mode does, as the player reads it.
    std::map<QKeySequence, QString> keySequenceDescriptions(const QString& Name, quint8 ChatMode) const;

    bool operator==(const THotkeyOptions& Other) const
    {
        return presets == Other.presets && currentHotkeySetName == Other.currentHotkeySetName &&
               autoSwitchHotkeyPreset == Other.autoSwitchHotkeyPreset &&
               showStaticHotkeysFirst == Other.showStaticHotkeysFirst;
    }
    bool operator!=(const THotkeyOptions& Other) const { return !(*this == Other); }
};

// The key sequences that a preset's bindings of one chat mode take, including the rotation
// variants; shared by occupiedKeySequences and the repair after loading the options.
void insertOccupiedKeySequences(const THotkeyBindings* Bindings, bool RotateWithCtrl, bool RotateWithShift,
                                bool RotateWithAlt, std::set<QKeySequence>& KeySequences);

} // namespace norva::config
