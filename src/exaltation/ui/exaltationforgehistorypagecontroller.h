#pragma once

#include "contracts/dialogs/idialogtabpage.h"
#include "exaltation/exaltationstorage.h"
#include "game/sessioninterface/sessionparts.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"
#include "shared/simplevectorabstractlistmodel.h"

#include <QVariant>

#include <memory>

namespace norva::exaltation
{

// The history tab of the forge: one page of the server's history, newest first, paged on
// request. Showing the tab asks the server for the first page.
class TExaltationForgeHistoryPageController : public norva::contracts::IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QVariant exaltationHistoryModel READ getExaltationHistoryModel CONSTANT)
    Q_PROPERTY(ushort currentPageId READ getCurrentPageId NOTIFY historyChanged)
    Q_PROPERTY(ushort numberOfPages READ getNumberOfPages NOTIFY historyChanged)

public:
    // The rows of the history table. The server's details are escaped; only the colour tag of a
    // highlighted action is markup.
    class THistoryModel
        : public ::shared::TSimpleVectorAbstractListModel<norva::exaltation::TExaltationStorage::THistoryEntry>
    {
    public:
        enum ERole
        {
            DateStringRole = Qt::UserRole + 1,
            ActionStringRole,
            DetailsStringRole,
        };

        using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

        QVariant data(const QModelIndex& Index, int Role) const override;
        QHash<int, QByteArray> roleNames() const override;
    };

    explicit TExaltationForgeHistoryPageController(QObject* pParent = nullptr);
    ~TExaltationForgeHistoryPageController() override;

    void setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession) override;

    QVariant getExaltationHistoryModel() const;
    ushort getCurrentPageId() const;
    ushort getNumberOfPages() const;
    const THistoryModel& getModel() const { return m_Model; }

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);
    void historyChanged();

public slots:
    void showDialogTab() override;
    void hideDialogTab() override;
    void requestPreviousPage();
    void requestNextPage();
    void onHistoryChanged();

private:
    THistoryModel m_Model;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    using TSessionParts = norva::game::TSessionParts<norva::exaltation::TExaltationStorage>;
    TSessionParts m_SessionParts;
    std::shared_ptr<norva::exaltation::TExaltationStorage> m_pStorage;
};

} // namespace norva::exaltation
