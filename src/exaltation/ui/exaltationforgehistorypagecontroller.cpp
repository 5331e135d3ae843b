#include "exaltation/ui/exaltationforgehistorypagecontroller.h"

#include "game/sessioninterface/igamesession.h"
#include "input/actions/gameactionsimple.h"
#include "input/actions/gameactiontype.h"
#include "shared/textformatting.h"

#include <QColor>
#include <QDateTime>

#include <algorithm>

namespace norva::exaltation
{

namespace
{

const QColor HighlightedActionColor(0x3F, 0xBB, 0xCA);

} // namespace

QVariant TExaltationForgeHistoryPageController::THistoryModel::data(const QModelIndex& Index, int Role) const
{
    const auto* pEntry = valueAt(Index);
    if (!pEntry)
    {
        return QVariant();
    }
    switch (Role)
    {
    case DateStringRole:
        return QDateTime::fromTime_t(pEntry->timestamp).toString(QStringLiteral("yyyy-MM-dd, HH:mm") + ":ss");
    case ActionStringRole:
    {
        QString Text = pEntry->action.toHtmlEscaped();
        if (pEntry->highlighted)
        {
            ::shared::wrapInFontColor(Text, HighlightedActionColor);
        }
        return Text;
    }
    case DetailsStringRole:
        return pEntry->details.toHtmlEscaped();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TExaltationForgeHistoryPageController::THistoryModel::roleNames() const
{
    return {{DateStringRole, "dateString"}, {ActionStringRole, "actionString"}, {DetailsStringRole, "detailsString"}};
}

TExaltationForgeHistoryPageController::TExaltationForgeHistoryPageController(QObject* pParent)
    : norva::contracts::IDialogTabPage(pParent)
{
}

TExaltationForgeHistoryPageController::~TExaltationForgeHistoryPageController()
{
    m_SessionConnections.disconnectAll();
}

void TExaltationForgeHistoryPageController::setGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_SessionParts = TSessionParts(m_pGameSession);
    m_pStorage = m_SessionParts.get<norva::exaltation::TExaltationStorage>();
    if (m_pStorage)
    {
        m_SessionConnections.add(connect(m_pStorage.get(), &norva::exaltation::TExaltationStorage::historyChanged, this,
                                         &TExaltationForgeHistoryPageController::onHistoryChanged));
    }
    onHistoryChanged();
}

QVariant TExaltationForgeHistoryPageController::getExaltationHistoryModel() const
{
    return QVariant::fromValue<QObject*>(const_cast<THistoryModel*>(&m_Model));
}

ushort TExaltationForgeHistoryPageController::getCurrentPageId() const
{
    return m_pStorage ? m_pStorage->getCurrentHistoryPage() : 0;
}

ushort TExaltationForgeHistoryPageController::getNumberOfPages() const
{
    return m_pStorage ? m_pStorage->getHistoryPageCount() : 0;
}

void TExaltationForgeHistoryPageController::showDialogTab()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::RequestExaltationHistoryFirstPage));
    onHistoryChanged();
}

void TExaltationForgeHistoryPageController::hideDialogTab()
{
    m_Model.setValues({});
}

void TExaltationForgeHistoryPageController::requestPreviousPage()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::RequestExaltationHistoryPreviousPage));
}

void TExaltationForgeHistoryPageController::requestNextPage()
{
    emit publishGameAction(std::make_shared<norva::input::TGameActionSimple>(
        norva::input::GameActionType::RequestExaltationHistoryNextPage));
}

void TExaltationForgeHistoryPageController::onHistoryChanged()
{
    if (m_pStorage)
    {
        auto Entries = m_pStorage->getHistoryEntries();
        std::stable_sort(Entries.begin(), Entries.end(),
                         [](const auto& Left, const auto& Right) { return Left.timestamp > Right.timestamp; });
        m_Model.setValues(std::move(Entries));
    }
    else if (m_Model.rowCount() > 0)
    {
        // A page of the previous session never stays listed.
        m_Model.setValues({});
    }
    emit historyChanged();
}

} // namespace norva::exaltation

#include "moc_exaltationforgehistorypagecontroller.cpp"
