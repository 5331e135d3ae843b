#include "protocol/featureservermessages.h"

#include "protocol/opcodetable.h"
#include "protocol/protobufservermessagetranslator.h"
#include "shared/bytecursor.h"

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

namespace norva::protocol
{

namespace
{

// The opcodes of the protocol's own server messages.
const std::set<int>& tableOpcodes()
{
    static const std::set<int> opcodes = {
#define NORVA_FEATURE_TABLE_OPCODE(opcode, type, Name, metaType) opcode,
        NORVA_GAMESERVER_MESSAGES(NORVA_FEATURE_TABLE_OPCODE)
#undef NORVA_FEATURE_TABLE_OPCODE
    };
    return opcodes;
}

struct TRegister
{
    std::mutex mutex;
    std::map<int, std::shared_ptr<const TFeatureServerMessage>> byOpcode;
};

TRegister& featureRegister()
{
    static TRegister instance;
    return instance;
}

} // namespace

TGameserverFieldReader::TGameserverFieldReader(TProtobufServerMessageTranslator& Translator)
    : m_Translator(Translator)
{
}

uint8_t TGameserverFieldReader::readUInt8()
{
    return m_Translator.m_pStreamReader->readUInt8();
}

uint16_t TGameserverFieldReader::readUInt16()
{
    return m_Translator.m_pStreamReader->readUInt16();
}

uint32_t TGameserverFieldReader::readUInt32()
{
    return m_Translator.m_pStreamReader->readUInt32();
}

uint64_t TGameserverFieldReader::readUInt64()
{
    return m_Translator.m_pStreamReader->readUInt64();
}

bool TGameserverFieldReader::readBool()
{
    return m_Translator.m_pStreamReader->readBool();
}

std::string TGameserverFieldReader::readString()
{
    return m_Translator.readString();
}

norva::worldmap::TWorldMapCoordinate TGameserverFieldReader::readCoordinate()
{
    return m_Translator.readCoordinate();
}

void TFeatureServerMessages::add(TFeatureServerMessage Message)
{
    const int opcode = Message.opcode;
    // 0 is no message, 1 and 2 mark the key frames of recordings.
    if (opcode < 3 || opcode > 255)
    {
        throw std::logic_error("The server message " + Message.name + " has the opcode " + std::to_string(opcode) +
                               ", outside 3 to 255");
    }
    if (tableOpcodes().count(opcode) != 0)
    {
        throw std::logic_error("The server message " + Message.name + " has the opcode " + std::to_string(opcode) +
                               " of a message of the opcode table");
    }
    TRegister& messages = featureRegister();
    const std::lock_guard<std::mutex> lock(messages.mutex);
    const auto it = messages.byOpcode.find(opcode);
    if (it != messages.byOpcode.end())
    {
        if (it->second->payloadType != Message.payloadType)
        {
            throw std::logic_error("The server message " + Message.name + " has the opcode " + std::to_string(opcode) +
                                   " of the server message " + it->second->name);
        }
        return;
    }
    messages.byOpcode.emplace(opcode, std::make_shared<const TFeatureServerMessage>(std::move(Message)));
}

std::shared_ptr<const TFeatureServerMessage> TFeatureServerMessages::find(int Opcode)
{
    TRegister& messages = featureRegister();
    const std::lock_guard<std::mutex> lock(messages.mutex);
    const auto it = messages.byOpcode.find(Opcode);
    return it == messages.byOpcode.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const TFeatureServerMessage>> TFeatureServerMessages::all()
{
    TRegister& messages = featureRegister();
    const std::lock_guard<std::mutex> lock(messages.mutex);
    std::vector<std::shared_ptr<const TFeatureServerMessage>> result;
    result.reserve(messages.byOpcode.size());
    for (const auto& entry : messages.byOpcode)
    {
        result.push_back(entry.second);
    }
    return result;
}

} // namespace norva::protocol
