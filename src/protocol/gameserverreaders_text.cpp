// Editable object texts and name lists, and the order to show the game news.
#include "protocol/protobufservermessagetranslator.h"

#include "shared/iodevicereader.h"

#include "protobuf/protocol/gameclient_object.pb.h"
#include "protobuf/protocol/gameserver_text.pb.h"
#include "protobuf/protocol/maprecords.pb.h"

namespace pb = norva::protobuf::protocol;

namespace norva::protocol
{

void TProtobufServerMessageTranslator::readEditText(pb::GameserverMessageEditText& Message)
{
    Message.set_edit_id(m_pStreamReader->readUInt32());
    readAppearanceInstance(*Message.mutable_object());
    Message.set_max_text_length(m_pStreamReader->readUInt16());
    Message.set_text(readString());
    Message.set_author(readString());
    // The flag travels before the date.
    Message.set_recently_traded(m_pStreamReader->readBool());
    Message.set_date(readString());
}

void TProtobufServerMessageTranslator::readEditList(pb::GameserverMessageEditList& Message)
{
    Message.set_list_type(static_cast<pb::LIST_TYPE>(m_pStreamReader->readUInt8()));
    Message.set_edit_id(m_pStreamReader->readUInt32());
    Message.set_text(readString());
}

void TProtobufServerMessageTranslator::readShowGameNews(pb::GameserverMessageShowGameNews& Message)
{
    Message.set_news_type(m_pStreamReader->readUInt32());
    Message.set_notification_only(m_pStreamReader->readBool());
}

} // namespace norva::protocol
