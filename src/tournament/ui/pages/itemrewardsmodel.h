#pragma once

#include "tournament/tournamentinformationdata.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

namespace norva::tournament
{

// The reward items of one tournament character: first the unclaimed ones, then the claimed ones,
// then empty rows up to the minimum count the view asks for, so that its grid keeps its size.
class TItemRewardsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int minimumItemCount READ getMinimumItemCount WRITE setMinimumItemCount NOTIFY minimumItemCountChanged)

public:
    enum ERole
    {
        ItemIdRole = Qt::UserRole + 1,
        AppearanceTypeIdRole,
        AmountRole,
    };

    struct TRow
    {
        uint8_t itemId = 0;
        uint16_t appearanceTypeId = 0;
        uint8_t amount = 0;
    };

    explicit TItemRewardsModel(QObject* pParent = nullptr);
    ~TItemRewardsModel() override;

    void setRewardItems(std::vector<norva::tournament::TTournamentUnclaimedItem> UnclaimedItems,
                        std::vector<norva::tournament::TTournamentClaimedItem> ClaimedItems);

    int getMinimumItemCount() const { return m_MinimumItemCount; }
    void setMinimumItemCount(int Count);
    const std::vector<TRow>& getRows() const { return m_Rows; }

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void minimumItemCountChanged();

private:
    void rebuildRows();

    std::vector<norva::tournament::TTournamentUnclaimedItem> m_UnclaimedItems;
    std::vector<norva::tournament::TTournamentClaimedItem> m_ClaimedItems;
    std::vector<TRow> m_Rows;
    int m_MinimumItemCount = 0;
};

} // namespace norva::tournament
