#pragma once

#include "support/gameserver/localworld/localworldfeature.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace norva::test
{

// Highscores in the local world: two worlds (the local world and "Brimholt", a hardcore world)
// with 44 ranked characters between them and the player's character at place 23 of the local
// world's list, in two categories ("Experience Points", counted in points, and "Magic Level", a
// skill). A request is answered with the page it asks for of the list its world, world types and
// vocation leave; a request for the character's own place with the page that holds it, or error 2
// when the filters leave it out. Every request received and page sent is written into the world's
// output with its fields ("highscores: received ...", "highscores: sent ...").
class TLocalWorldHighscores : public TLocalWorldFeature
{
public:
    // The second world of the lists and its type.
    static inline const QString OtherWorld = QStringLiteral("Brimholt");
    static constexpr uint8_t OtherWorldType = 2;
    // The categories: experience is counted in points, magic level is a skill.
    static constexpr uint8_t ExperienceCategory = 0;
    static constexpr uint8_t MagicLevelCategory = 1;
    // Characters besides the player's, and the player's place among all of them.
    static constexpr int OtherCharacters = 44;
    static constexpr int OwnPlace = 23;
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
