#pragma once

#include <QtGlobal>

#include <functional>

namespace norva::config
{

// What an object type's appearance says about how a hotkey uses the object.
struct THotkeyObjectTypeInfo
{
    // Used on a target, so a plain use becomes a use with the crosshair.
    bool multiUse = false;
    bool liquidContainer = false;
    bool liquidPool = false;
    bool hasUpgradeClassification = false;
};

// Looks an object type up among the loaded appearances; an unknown id gives the appearances'
// fallback type, never an error. The game client answers it from its appearance instance factory.
using THotkeyObjectTypeLookup = std::function<THotkeyObjectTypeInfo(quint16 ObjectTypeId)>;

} // namespace norva::config
