#pragma once

#include <QAbstractListModel>

#include <vector>

namespace norva::gamewindow
{

// A button of the sidebar's button bar, by the id the client options store for it.
enum class EButtonBarAction : int
{
    SkillsWidget = 0,
    BattleWidget = 1,
    PartyWidget = 2,
    VipWidget = 3,
    SpellsWidget = 4,
    QuestDialog = 5,
    QuestTrackerWidget = 6,
    UnjustifiedWidget = 7,
    PreyDialog = 8,
    PreyWidget = 9,
    DailyRewardDialog = 10,
    AnalyticsWidget = 11,
    CompendiumDialog = 12,
    CyclopediaDialog = 13,
    BestiaryTrackerWidget = 14,
    ExaltationForgeDialog = 15,
    SocialDialog = 16,
    TournamentLeaderboardWidget = 17,
    TournamentDialog = 18,
    Lenshelp = 19,
    HighscoresDialog = 20,
};

// The shown buttons of the button bar in display order: one row each, the button's id under the
// role "buttonId".
class TButtonBarModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int ButtonIdRole = Qt::UserRole + 1;

    explicit TButtonBarModel(QObject* pParent = nullptr);
    ~TButtonBarModel() override;

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the list keeping row identity: surplus rows are removed at the end, new ones are
    // inserted at the end, and the rows that stay are reported changed.
    void setButtons(const std::vector<EButtonBarAction>& Buttons);
    const std::vector<EButtonBarAction>& getButtons() const { return m_Buttons; }

private:
    std::vector<EButtonBarAction> m_Buttons;
};

} // namespace norva::gamewindow
