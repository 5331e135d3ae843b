#pragma once

#include "cyclopedia/characterinforecords.h"

#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

namespace norva::config
{
class TClientOptions;
}

namespace norva::cyclopedia
{

class TItemSummaryModel;

// The item summary as QML shows it: the rows present in at least one chosen place (the
// inventory only, at first) whose name contains the name filter, case-insensitively, sorted by
// name and then by upgrade tier. Owns its model.
class TItemSummaryModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showInventory READ getShowInventory WRITE setShowInventory NOTIFY filterChanged)
    Q_PROPERTY(bool showStash READ getShowStash WRITE setShowStash NOTIFY filterChanged)
    Q_PROPERTY(bool showDepot READ getShowDepot WRITE setShowDepot NOTIFY filterChanged)
    Q_PROPERTY(bool showInbox READ getShowInbox WRITE setShowInbox NOTIFY filterChanged)
    Q_PROPERTY(bool showStoreInbox READ getShowStoreInbox WRITE setShowStoreInbox NOTIFY filterChanged)

public:
    explicit TItemSummaryModelSortFilterProxy(std::shared_ptr<const norva::config::TClientOptions> pClientOptions,
                                              QObject* pParent = nullptr);
    ~TItemSummaryModelSortFilterProxy() override;

    TItemSummaryModel* getModel() const { return m_pModel; }
    // Replaces the model's rows; sorting and filtering are left to the caller.
    void setItems(std::vector<norva::cyclopedia::TItemInformation> Items);

    bool getShowInventory() const { return m_ShowInventory; }
    void setShowInventory(bool Show);
    bool getShowStash() const { return m_ShowStash; }
    void setShowStash(bool Show);
    bool getShowDepot() const { return m_ShowDepot; }
    void setShowDepot(bool Show);
    bool getShowInbox() const { return m_ShowInbox; }
    void setShowInbox(bool Show);
    bool getShowStoreInbox() const { return m_ShowStoreInbox; }
    void setShowStoreInbox(bool Show);
    const QString& getNameFilter() const { return m_NameFilter; }

    Q_INVOKABLE void updateNameFilter(const QString& NameFilter);

signals:
    void filterChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    void setFlag(bool& Flag, bool Value);

    TItemSummaryModel* m_pModel;
    QString m_NameFilter;
    bool m_ShowInventory = true;
    bool m_ShowStash = false;
    bool m_ShowDepot = false;
    bool m_ShowInbox = false;
    bool m_ShowStoreInbox = false;
};

} // namespace norva::cyclopedia
