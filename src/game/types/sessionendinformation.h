#pragma once

#include <QMetaType>

#include <cstdint>

namespace norva::game
{

// Why the server ends the session, numbered as the protocol's reasons.
enum class ESessionEndInformation : std::int32_t
{
    SessionEndInformationConfirmQuitGame = 0,
    SessionEndInformationOfflineTraining = 1,
    SessionEndInformationTakeover = 2,
    SessionEndInformationCharacterDeadTimeout = 3,
    SessionEndInformationCharacterTrade = 4,
    SessionEndInformationOther = 99,
    SessionEndInformationRejectQuitGame = 100,
};

} // namespace norva::game

Q_DECLARE_METATYPE(norva::game::ESessionEndInformation)
