#include "config/defaulthotkeyoptions.h"

#include "config/defaulthotkeysets.h"
#include "config/hotkeyoptionsjson.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <mutex>
#include <stdexcept>

namespace norva::input
{
namespace
{

// The same bindings, rebuilt in the key-sequence order of their unique index.
config::THotkeyBindings inKeySequenceOrder(const config::THotkeyBindings& Bindings)
{
    config::THotkeyBindings Sorted;
    for (const config::THotkeyBinding& Binding : Bindings.get<config::TByKeySequence>())
    {
        Sorted.push_back(Binding);
    }
    return Sorted;
}

} // namespace

config::THotkeyOptions buildDefaultHotkeyOptions(const QString& Json)
{
    QJsonParseError Error;
    const QJsonDocument Document = QJsonDocument::fromJson(Json.toUtf8(), &Error);
    if (Error.error != QJsonParseError::NoError)
    {
        throw std::runtime_error("Json parse error for global shortcuts");
    }
    config::THotkeyOptions Options = config::hotkeyOptionsFromJson(Document.object());

    // The global shortcuts are kept in key-sequence order, so everything built from them (the
    // vocation presets, migrated and imported options) gets one fixed order.
    config::THotkeyPreset& Global = Options.preset(config::GlobalShortcutsPresetName);
    for (auto& [ChatMode, Bindings] : Global.modes)
    {
        Bindings = inKeySequenceOrder(Bindings);
    }

    for (const QString& Vocation :
         {config::KnightPresetName, config::PaladinPresetName, config::SorcererPresetName, config::DruidPresetName})
    {
        config::THotkeyOptions Merged;
        Merged.presets[Vocation] = Options.presetCopy(Vocation);
        for (const auto& [ChatMode, Bindings] : Global.modes)
        {
            for (const config::THotkeyBinding& Binding : Bindings)
            {
                Merged.assignActionSetting(Vocation, ChatMode, Binding.keySequence, Binding.actionSetting);
            }
        }
        Options.presets[Vocation] = Merged.presets[Vocation];
    }
    return Options;
}

config::THotkeyPreset getDefaultHotkeyOptions(const QString& PresetName)
{
    static std::mutex Mutex;
    static config::THotkeyOptions Defaults;
    static bool Built = false;
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        if (!Built)
        {
            Defaults = buildDefaultHotkeyOptions(config::DefaultHotkeySetsJson);
            Built = true;
        }
    }
    return Defaults.presetCopy(PresetName);
}

config::THotkeyModes getDefaultHotkeySets(const QString& PresetName)
{
    return getDefaultHotkeyOptions(PresetName).modes;
}

} // namespace norva::input
