#pragma once

namespace norva::cyclopedia
{

// Registers the character information tab's types and those of its lists with QML, once.
void registerCharacterInfoQmlTypes();

} // namespace norva::cyclopedia
