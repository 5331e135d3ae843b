#include "cyclopedia/charactertitlesinfostorage.h"

#include "protobuf/protocol/characterinforecords.pb.h"

namespace protocolpb = norva::protobuf::protocol;

namespace norva::cyclopedia
{

TCharacterTitlesInfoStorage TCharacterTitlesInfoStorage::fromMessage(const protocolpb::CharacterInfoTitles& Message)
{
    TCharacterTitlesInfoStorage Storage;
    Storage.currentTitleId = static_cast<uint8_t>(Message.current_title_id());
    for (const protocolpb::CharacterTitle& Title : Message.titles())
    {
        Storage.titles.push_back({static_cast<uint8_t>(Title.title_id()), QString::fromStdString(Title.name()),
                                  QString::fromStdString(Title.description()), Title.is_permanent(),
                                  Title.is_unlocked()});
    }
    return Storage;
}

} // namespace norva::cyclopedia
