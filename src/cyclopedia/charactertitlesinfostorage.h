#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace norva::protobuf::protocol
{
class CharacterInfoTitles;
}

namespace norva::cyclopedia
{

struct TCharacterTitle
{
    uint8_t id = 0;
    QString name;
    QString description;
    bool isPermanent = false;
    bool isUnlocked = false;
};

// The titles of the shown character and the one it currently holds (0 for none).
struct TCharacterTitlesInfoStorage
{
    static TCharacterTitlesInfoStorage fromMessage(const norva::protobuf::protocol::CharacterInfoTitles& Message);

    uint8_t currentTitleId = 0;
    std::vector<TCharacterTitle> titles;
};

} // namespace norva::cyclopedia
