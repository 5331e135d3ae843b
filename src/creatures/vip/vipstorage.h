#pragma once

#include "chat/vipnames.h"
#include "creatures/types/vipdata.h"
#include "input/actions/igameaction.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace norva::creatures
{

// The VIP list of the signed-in character: entries by character id and groups by group id, both
// kept in ascending id order, and the number of groups the player may still create. Filled from
// the server's messages; lookups that miss return the empty records. Announces a VIP's login
// itself when the player asked to be told. GUI thread only; every getter returns copies.
class TVipStorage : public QObject, public norva::chat::IVipNames
{
    Q_OBJECT

public:
    TVipStorage();
    ~TVipStorage() override;

    virtual int getVipCount() const;
    // The first entry in id order whose name equals the argument exactly.
    virtual TVipData getVipDataByName(const QString& Name) const;
    // For the chat's allow list: any entry, names compared without regard to case.
    bool hasVipNamed(const QString& Name) const override;
    virtual TVipData getVipData(TCharacterID CharacterID) const;
    virtual std::vector<TVipData> getAllVipData() const;
    // Icon ids above 10 become 0.
    virtual void addOrUpdateVip(TCharacterID CharacterID, const QString& Name, const QString& Description,
                                std::uint8_t IconId, bool NotifyOnLogin, EVipState State,
                                const std::vector<std::uint8_t>& GroupIds);
    // Replaces the whole record of that id.
    virtual void addOrUpdateVipData(const TVipData& VipData);
    // Ignores an unknown id; announces a login from offline to online when asked to.
    virtual void setVipState(TCharacterID CharacterID, EVipState State);
    virtual void removeVip(TCharacterID CharacterID);
    // Replaces every group; of two with one id the later wins.
    virtual void setVipGroups(const std::vector<TVipGroupData>& Groups, int RemainingUserGroups);
    virtual std::vector<TVipGroupData> getVipGroups() const;
    virtual std::map<std::uint8_t, TVipGroupData> getVipGroupMap() const;
    // The first group in id order with exactly that name.
    virtual TVipGroupData getVipGroupByName(const QString& Name) const;
    virtual int getRemainingUserDefinedGroups() const;

signals:
    void vipDataChangedOrAdded(norva::creatures::TVipData NewVipData);
    void vipStateChanged(norva::creatures::TCharacterID CharacterID, norva::creatures::EVipState State);
    void vipDataRemoved(norva::creatures::TCharacterID CharacterID);
    void vipGroupDataChanged();
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    std::map<TCharacterID, TVipData> m_Vips;
    std::map<std::uint8_t, TVipGroupData> m_Groups;
    int m_RemainingUserGroups = 0;
};

} // namespace norva::creatures
