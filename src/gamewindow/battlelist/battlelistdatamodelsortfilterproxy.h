#pragma once

#include "config/battlelistwidgetoptions.h"

#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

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
// of the viewport) and orders the rest by the options' sort keys, creature id last. While it
// shows no row it says why in words: nobody in sight, or the filters hide those in sight.
class TBattleListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString emptyText READ getEmptyText NOTIFY emptyTextChanged FINAL)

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
    void setSourceModel(QAbstractItemModel* pSourceModel) override;

    // Empty while a row is shown.
    QString getEmptyText() const;

    // The tooltip of a row, one line each: the creature's full name, a player's vocation, how far
    // it stands from the character and, for a row shown while out of view (a party member
    // elsewhere), that it is.
    Q_INVOKABLE QString rowTooltip(const QString& Name, int Vocation, uint Distance, bool InViewport) const;

signals:
    void emptyTextChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    enum class ERowShown
    {
        No,
        NotForTheFilters,
        Yes
    };
    ERowShown rowShown(int SourceRow, const QModelIndex& SourceParent) const;
    void updateEmptyText();

    norva::config::TBattleListWidgetOptions m_Options;
    std::shared_ptr<norva::creatures::TCreatureStorage> m_pCreatureStorage;
    // The text id of the empty list, none while a row is shown.
    const char* m_pEmptyTextId = nullptr;
    std::vector<QMetaObject::Connection> m_SourceConnections;
};

} // namespace norva::gamewindow
