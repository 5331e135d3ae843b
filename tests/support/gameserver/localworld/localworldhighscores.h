#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// Highscores in the local world, from the character model: the characters of the accounts file,
// each as a session plays it or else as it enters the world, and the requesting session's own
// character as it plays, with its level, vocation, experience and magic level, each on its own world
// (the accounts file's; the local world's for a character it puts on none). The lists know the
// local world and the characters' worlds, and a list for one world holds its characters only. Two categories ("Experience Points", counted in points, and "Magic
// Level", a skill), best first. A request is answered with the page it asks for of the list its
// world, world types and vocation leave; a request for the character's own place with the page
// that holds it, or error 2 when the filters leave it out. Every request received and page sent is
// written into the world's output with its fields ("highscores: received ...", "highscores: sent
// ...").
class TLocalWorldHighscores : public TLocalWorldFeature
{
public:
    // The categories: experience is counted in points, magic level is a skill.
    static constexpr uint8_t ExperienceCategory = 0;
    static constexpr uint8_t MagicLevelCategory = 1;
    // The lists were last computed this long before an answer.
    static constexpr int UpdateAgeSeconds = 90;

    // One request of the client.
    struct TRequest
    {
        uint8_t type = 0;
        uint8_t category = 0;
        int32_t vocation = -1;
        QString world;
        std::vector<uint8_t> worldTypes;
        uint8_t worldGroup = 0;
        uint16_t page = 1;
        uint8_t entriesPerPage = 0;
    };
    // Reads a client highscores message (opcode first); throws std::runtime_error when it cannot.
    static TRequest readRequest(const QByteArray& Message);
    static QString describe(const TRequest& Request);

    QString getName() const override { return QStringLiteral("highscores"); }
    std::vector<TLocalWorldOpcodeClaim> getClientOpcodes() const override;
    bool logClientMessage(TLocalWorldServer& Server, const QByteArray& Message) override;
    bool readClientMessage(TLocalWorldServer& Server, TLocalWorldSession& Session, uint8_t Opcode,
                           const QByteArray& Message) override;
};

} // namespace norva::test
