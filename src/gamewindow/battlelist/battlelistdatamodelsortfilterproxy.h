#pragma once

#include "config/battlelistwidgetoptions.h"

#include <QSortFilterProxyModel>

#include <memory>

namespace norva::creatures
{
class TCreatureStorage;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

// One battle list's view of the shared entry model: it hides the entries its options filter out
// (and, for a party view, every creature outside the party; for any other list, every entry out
// of the viewport) and orders the rest by the options' sort keys, creature id last.
class TBattleListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TBattleListDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TBattleListDataModelSortFilterProxy() override;

    const norva::config::TBattleListWidgetOptions& getOptions() const { return m_Options; }
    // Re-filters and re-sorts when the options differ from the held ones.
    void setOptions(const norva::config::TBattleListWidgetOptions& Options);
    // Takes the session's creature storage (none without a session) and re-filters.
    void setGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession);
    // Drops the held creature storage, takes this one and re-filters.
    void setCreatureStorage(std::shared_ptr<norva::creatures::TCreatureStorage> pCreatureStorage);

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    norva::config::TBattleListWidgetOptions m_Options;
    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
};

} // namespace norva::gamewindow
