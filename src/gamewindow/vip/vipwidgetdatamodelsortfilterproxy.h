#pragma once

#include <QSortFilterProxyModel>

#include <vector>

namespace norva::gamewindow
{

// What the VIP widget shows of its model: offline VIPs hidden on request, each VIP once unless
// the groups are shown (then under every group, named groups first, the ungrouped last), ordered
// by the chosen sort keys in priority order; rows the keys do not tell apart keep the model's order.
class TVipWidgetDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showGroups READ getShowGroups NOTIFY showGroupsChanged)

public:
    enum ESortKey
    {
        ByName = 0,
        ByType = 1,
        ByState = 2,
    };

    explicit TVipWidgetDataModelSortFilterProxy(QObject* pParent = nullptr);
    ~TVipWidgetDataModelSortFilterProxy() override;

    bool getHideOffline() const { return m_HideOffline; }
    bool getShowGroups() const { return m_ShowGroups; }
    const std::vector<int>& getSortKeys() const { return m_SortKeys; }

    // Puts the key first, keeping the others' order; emits sortOrderChanged and configChanged.
    void chooseSortKey(int Key);
    // Each emits configChanged (and showGroupsChanged) only on a change.
    void changeHideOffline(bool HideOffline);
    void changeShowGroups(bool ShowGroups);
    // From the stored options: no configChanged.
    void restoreOptions(const std::vector<int>& SortKeys, bool HideOffline, bool ShowGroups);

signals:
    void sortOrderChanged();
    void showGroupsChanged();
    void configChanged();

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;
    bool lessThan(const QModelIndex& Left, const QModelIndex& Right) const override;

private:
    void refresh();

    bool m_HideOffline = false;
    bool m_ShowGroups = false;
    std::vector<int> m_SortKeys;
};

} // namespace norva::gamewindow
