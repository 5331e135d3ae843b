#pragma once

#include "creatures/types/vipdata.h"
#include "shared/qtconnectionmanager.h"

#include <QAbstractListModel>

#include <map>
#include <memory>
#include <vector>

namespace norva::creatures
{
class TVipStorage;
}

namespace norva::gamewindow
{

class TVipRenderInfo;

// The rows of the VIP list: one per VIP and group it belongs to (one under the ungrouped name
// for a VIP without groups), in character id order and each VIP's group order. Added or changed
// VIPs and group changes rebuild every row; state changes and removals touch rows in place.
class TVipWidgetDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERoles
    {
        VipNameRole = Qt::UserRole + 1,
        VipStateRole,
        VipHighlightedRole,
        VipIconIdRole,
        GroupNameRole,
        // Only for the proxy's filter; QML has no name for it.
        FirstRowOfVipRole,
    };

    explicit TVipWidgetDataModel(QObject* pParent = nullptr);
    ~TVipWidgetDataModel() override;

    // Null stops following any storage and empties the list.
    void setVipStorage(std::shared_ptr<norva::creatures::TVipStorage> pStorage);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<std::shared_ptr<TVipRenderInfo>>& getRows() const { return m_Rows; }

public slots:
    void onVipDataChangedOrAdded(norva::creatures::TVipData VipData);
    void onVipStateChanged(norva::creatures::TCharacterID CharacterID, norva::creatures::EVipState State);
    void onVipRemoved(norva::creatures::TCharacterID CharacterID);
    void onVipRenderInfoChanged(norva::creatures::TCharacterID CharacterID);
    void onVipGroupDataChanged();

private:
    void rebuild();

    std::vector<std::shared_ptr<TVipRenderInfo>> m_Rows;
    std::shared_ptr<norva::creatures::TVipStorage> m_pStorage;
    std::map<std::uint8_t, norva::creatures::TVipGroupData> m_Groups;
    ::shared::TQtConnectionManager m_StorageConnections;
};

} // namespace norva::gamewindow
