#include "traceroptions/traceroptionsprotocolmessagehandler.h"

#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "traceroptions/traceroptionsstorage.h"

#include "protobuf/protocol/storerecords.pb.h"

#include <google/protobuf/repeated_field.h>

#include <utility>

namespace norva::traceroptions
{

namespace
{

namespace pb = norva::protobuf::protocol;

std::set<QString> toNameSet(const google::protobuf::RepeatedPtrField<std::string>& Names)
{
    std::set<QString> Result;
    for (const std::string& Name : Names)
    {
        Result.insert(QString::fromStdString(Name));
    }
    return Result;
}

void appendNames(google::protobuf::RepeatedPtrField<std::string>* pTarget,
                 const TTracerOptionsProtocolMessageHandler::TNameList& Names)
{
    for (const QString& Name : Names)
    {
        *pTarget->Add() = Name.toStdString();
    }
}

} // namespace

TTracerOptionsProtocolMessageHandler::TTracerOptionsProtocolMessageHandler(
    std::shared_ptr<TTracerOptionsStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TTracerOptionsProtocolMessageHandler::~TTracerOptionsProtocolMessageHandler() = default;

void TTracerOptionsProtocolMessageHandler::sendUpdateTracerOptions(
    bool AllowEveryone, bool AllowGuild, bool AllowParty, bool AllowVIPs, bool AllowCharacterWhitelist,
    bool AllowGuildWhitelist, const TNameList& AddedCharacters, const TNameList& RemovedCharacters,
    const TNameList& AddedGuilds, const TNameList& RemovedGuilds)
{
    pb::GameclientMessageUpdateTracerOptions Message;
    pb::TracerOptionsUpdate* pOptions = Message.mutable_options();
    pOptions->set_allow_everyone(AllowEveryone);
    pOptions->set_allow_guild(AllowGuild);
    pOptions->set_allow_party(AllowParty);
    pOptions->set_allow_vips(AllowVIPs);
    pOptions->set_allow_character_whitelist(AllowCharacterWhitelist);
    pOptions->set_allow_guild_whitelist(AllowGuildWhitelist);
    appendNames(pOptions->mutable_added_whitelist_characters(), AddedCharacters);
    appendNames(pOptions->mutable_removed_whitelist_characters(), RemovedCharacters);
    appendNames(pOptions->mutable_added_whitelist_guilds(), AddedGuilds);
    appendNames(pOptions->mutable_removed_whitelist_guilds(), RemovedGuilds);
    emit sendSetTracerOptions(Message);
}

void TTracerOptionsProtocolMessageHandler::handleTracerSuppressedMessage(
    const pb::GameserverMessageTracerSuppressed& /*Message*/)
{
    emit publishGameAction(
        std::make_shared<norva::input::TGameActionSimple>(norva::input::GameActionType::TracerSearchSuppressed));
}

void TTracerOptionsProtocolMessageHandler::handleUpdateTracerOptionsMessage(
    const pb::GameserverMessageUpdateTracerOptions& Message)
{
    // An absent field reads as the default instance: every flag false, every list empty.
    const pb::TracerOptionsUpdate& Options = Message.options();
    m_pStorage->setAllowEveryone(Options.allow_everyone());
    m_pStorage->setAllowedGroups(Options.allow_guild(), Options.allow_party(), Options.allow_vips(),
                                 Options.allow_character_whitelist(), Options.allow_guild_whitelist());
    m_pStorage->addToCharacterWhitelist(toNameSet(Options.added_whitelist_characters()));
    m_pStorage->removeFromCharacterWhitelist(toNameSet(Options.removed_whitelist_characters()));
    m_pStorage->addToGuildWhitelist(toNameSet(Options.added_whitelist_guilds()));
    m_pStorage->removeFromGuildWhitelist(toNameSet(Options.removed_whitelist_guilds()));
}

} // namespace norva::traceroptions

#include "moc_traceroptionsprotocolmessagehandler.cpp"
