#include "creatures/vip/vipstorage.h"

#include "chat/chatmessagemode.h"
#include "chat/chatmessagemodecolor.h"
#include "input/actions/gameactionaddtextmessage.h"
#include "input/actions/gameactionsetstatusline.h"
#include "input/actions/gameactiontype.h"

#include <QColor>

#include <algorithm>

namespace norva::creatures
{

namespace
{

constexpr std::uint8_t MaximumIconId = 10;

} // namespace

TVipStorage::TVipStorage() = default;

TVipStorage::~TVipStorage() = default;

int TVipStorage::getVipCount() const
{
    return int(m_Vips.size());
}

TVipData TVipStorage::getVipDataByName(const QString& Name) const
{
    for (const auto& [Id, Data] : m_Vips)
    {
        if (Data.name == Name)
        {
            return Data;
        }
    }
    return TVipData();
}

bool TVipStorage::hasVipNamed(const QString& Name) const
{
    return std::any_of(m_Vips.begin(), m_Vips.end(),
                       [&Name](const auto& Entry)
                       { return Entry.second.name.compare(Name, Qt::CaseInsensitive) == 0; });
}

TVipData TVipStorage::getVipData(TCharacterID CharacterID) const
{
    const auto It = m_Vips.find(CharacterID);
    return It == m_Vips.end() ? TVipData() : It->second;
}

std::vector<TVipData> TVipStorage::getAllVipData() const
{
    std::vector<TVipData> Result;
    Result.reserve(m_Vips.size());
    for (const auto& [Id, Data] : m_Vips)
    {
        Result.push_back(Data);
    }
    return Result;
}

void TVipStorage::addOrUpdateVip(TCharacterID CharacterID, const QString& Name, const QString& Description,
                                 std::uint8_t IconId, bool NotifyOnLogin, EVipState State,
                                 const std::vector<std::uint8_t>& GroupIds)
{
    TVipData Data;
    Data.characterId = CharacterID;
    Data.name = Name;
    Data.description = Description;
    Data.iconId = IconId > MaximumIconId ? 0 : IconId;
    Data.notifyOnLogin = NotifyOnLogin;
    Data.state = State;
    Data.groupIds = GroupIds;
    addOrUpdateVipData(Data);
}

void TVipStorage::addOrUpdateVipData(const TVipData& VipData)
{
    m_Vips[VipData.characterId] = VipData;
    emit vipDataChangedOrAdded(VipData);
}

void TVipStorage::setVipState(TCharacterID CharacterID, EVipState State)
{
    const auto It = m_Vips.find(CharacterID);
    if (It == m_Vips.end())
    {
        return;
    }
    TVipData& Data = It->second;
    if (Data.notifyOnLogin && Data.state == BUDDY_STATUS_OFFLINE && State == BUDDY_STATUS_ONLINE)
    {
        const QString Text = qtTrId("speech_volume_vip_has_logged_in").arg(Data.name);
        emit publishGameAction(std::make_shared<norva::input::TGameActionSetStatusLine>(Text, QColor(240, 240, 240)));
        emit publishGameAction(std::make_shared<norva::input::TGameActionAddTextMessage>(
            norva::input::GameActionType::AddTextMessageToConsole, Text,
            norva::chat::getColorForChatMessageMode(norva::chat::EChatmessageMode::Status)));
    }
    Data.state = State;
    emit vipStateChanged(CharacterID, State);
}

void TVipStorage::removeVip(TCharacterID CharacterID)
{
    if (m_Vips.erase(CharacterID) != 0)
    {
        emit vipDataRemoved(CharacterID);
    }
}

void TVipStorage::setVipGroups(const std::vector<TVipGroupData>& Groups, int RemainingUserGroups)
{
    m_RemainingUserGroups = RemainingUserGroups;
    m_Groups.clear();
    for (const TVipGroupData& Group : Groups)
    {
        m_Groups[Group.groupId] = Group;
    }
    emit vipGroupDataChanged();
}

std::vector<TVipGroupData> TVipStorage::getVipGroups() const
{
    std::vector<TVipGroupData> Result;
    Result.reserve(m_Groups.size());
    for (const auto& [Id, Group] : m_Groups)
    {
        Result.push_back(Group);
    }
    return Result;
}

std::map<std::uint8_t, TVipGroupData> TVipStorage::getVipGroupMap() const
{
    return m_Groups;
}

TVipGroupData TVipStorage::getVipGroupByName(const QString& Name) const
{
    for (const auto& [Id, Group] : m_Groups)
    {
        if (Group.name == Name)
        {
            return Group;
        }
    }
    return TVipGroupData();
}

int TVipStorage::getRemainingUserDefinedGroups() const
{
    return m_RemainingUserGroups;
}

} // namespace norva::creatures

#include "moc_vipstorage.cpp"
