#include "highscores/ui/highscoresdialogcontroller.h"

#include "game/sessioninterface/igamesession.h"
#include "highscores/highscoresdata.h"
#include "highscores/highscoresprotocolmessagehandler.h"
#include "highscores/highscoresstorage.h"
#include "highscores/highscoresworldpvptypes.h"
#include "input/actions/gameactiontype.h"
#include "shared/clockservice.h"
#include "shared/simplevectorabstractlistmodel.h"
#include "shared/timeformatting.h"

#include <QDateTime>
#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <utility>

namespace norva::highscores
{

namespace
{

using norva::highscores::highscoresWorldPvpTypeEntries;
using norva::highscores::THighscoresStorage;

// The world types the highscores filter offers.
constexpr int FirstHighscoresWorldType = 0;
constexpr int LastHighscoresWorldType = 4;

struct THighscoresWorldTypeRow
{
    int WorldType = 0;
    QString Caption;
    bool Checked = false;
};

// The world-type filter: one row per world type in the filter's order, checked when the next
// request filters by it.
class TWorldTypeModel : public ::shared::TSimpleVectorAbstractListModel<THighscoresWorldTypeRow>
{
public:
    enum ERole : int
    {
        WorldTypeRole = Qt::UserRole + 1,
        NameRole,
        CheckedRole,
    };

    QVariant data(const QModelIndex& Index, int Role) const override
    {
        const THighscoresWorldTypeRow* pRow = valueAt(Index);
        if (!pRow)
        {
            return {};
        }
        switch (Role)
        {
        case WorldTypeRole:
            return pRow->WorldType;
        case NameRole:
            return pRow->Caption;
        case CheckedRole:
            return pRow->Checked;
        default:
            return {};
        }
    }

    QHash<int, QByteArray> roleNames() const override
    {
        return {{WorldTypeRole, "worldType"}, {NameRole, "name"}, {CheckedRole, "checked"}};
    }
};

template <typename TSignal>
void setAndNotify(int& Member, int Value, THighscoresDialogController* pController, TSignal Signal)
{
    if (Member != Value)
    {
        Member = Value;
        emit(pController->*Signal)();
    }
}

} // namespace

THighscoresDialogController::THighscoresDialogController(std::shared_ptr<::shared::IClockService> pClockService,
                                                         QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                                                         QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pClockService(std::move(pClockService))
    , m_pWorldTypeModel(std::make_unique<TWorldTypeModel>())
{
}

THighscoresDialogController::~THighscoresDialogController()
{
    m_SessionConnections.disconnectAll();
}

std::shared_ptr<THighscoresStorage> THighscoresDialogController::storage() const
{
    return m_SessionParts.get<THighscoresStorage>();
}

std::shared_ptr<norva::highscores::THighscoresProtocolMessageHandler> THighscoresDialogController::handler() const
{
    return m_SessionParts.get<norva::highscores::THighscoresProtocolMessageHandler>();
}

void THighscoresDialogController::connectToGameSession(const std::shared_ptr<norva::game::IGameSession>& pGameSession)
{
    close();
    m_SessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    m_SessionParts = TSessionParts(m_pGameSession);
    if (const auto pStorage = storage())
    {
        m_SessionConnections.add(connect(pStorage.get(), &THighscoresStorage::highScoresError, this,
                                         &THighscoresDialogController::onHighscoresError));
        m_SessionConnections.add(connect(pStorage.get(), &THighscoresStorage::highScoresUpdated, this,
                                         &THighscoresDialogController::onHighscoresUpdated));
        refreshWorldTypeModel();
    }
}

void THighscoresDialogController::createQml()
{
    if (getDialogItem())
    {
        return;
    }
    createDialogQml(QUrl(QString::fromLatin1(QmlUrl)));
}

void THighscoresDialogController::close()
{
    m_SelectedWorldTypes.clear();
    m_IndexOfSelectedWorld = -1;
    m_IndexOfSelectedVocation = -1;
    m_IndexOfSelectedCategory = -1;
    setShowLoadingComponent(true);
    setDataAvailable(true);
    // Only an open dialog reports its close: an opening, which starts with a close, must not
    // look like the end of the dialog to those waiting for it.
    if (getDialogItem())
    {
        norva::contracts::TDialogControllerBase::close();
    }
}

QStringList THighscoresDialogController::getAvailableWorlds() const
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return {};
    }
    QStringList Worlds{qtTrId("highscores_worlds_all")};
    for (const QString& World : pStorage->Worlds)
    {
        Worlds << World;
    }
    return Worlds;
}

void THighscoresDialogController::setIndexOfSelectedWorld(int Index)
{
    setAndNotify(m_IndexOfSelectedWorld, Index, this, &THighscoresDialogController::indexOfSelectedWorldChanged);
}

QStringList THighscoresDialogController::getAvailableVocations() const
{
    QStringList Names;
    if (const auto pStorage = storage())
    {
        for (const auto& Filter : pStorage->VocationFilters)
        {
            Names << Filter.second;
        }
    }
    return Names;
}

void THighscoresDialogController::setIndexOfSelectedVocation(int Index)
{
    setAndNotify(m_IndexOfSelectedVocation, Index, this, &THighscoresDialogController::indexOfSelectedVocationChanged);
}

QStringList THighscoresDialogController::getAvailableCategories() const
{
    QStringList Names;
    if (const auto pStorage = storage())
    {
        for (const auto& Category : pStorage->Categories)
        {
            Names << Category.second;
        }
    }
    return Names;
}

void THighscoresDialogController::setIndexOfSelectedCategory(int Index)
{
    setAndNotify(m_IndexOfSelectedCategory, Index, this, &THighscoresDialogController::indexOfSelectedCategoryChanged);
}

int THighscoresDialogController::getSelectedPage() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->CurrentPage : 0;
}

int THighscoresDialogController::getTotalPages() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->TotalPages : 0;
}

int THighscoresDialogController::getSelectedIndex() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->SelectedIndex : 0;
}

QObject* THighscoresDialogController::getHighscoreData() const
{
    return m_pData.get();
}

QObject* THighscoresDialogController::getWorldTypeModel() const
{
    return m_pWorldTypeModel.get();
}

bool THighscoresDialogController::getShowLoyaltyTitle() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->ShowLoyaltyTitle;
}

THighscoresDialogController::EValueType THighscoresDialogController::getValueType() const
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return Points;
    }
    switch (pStorage->ValueType)
    {
    case norva::highscores::HighscoresSkillLevel:
        return Skill;
    case norva::highscores::HighscoresScore:
        return Score;
    default:
        return Points;
    }
}

QString THighscoresDialogController::getDataActualisationText() const
{
    const auto pStorage = storage();
    if (!pStorage || !m_pClockService)
    {
        return {};
    }
    const qint64 Now = m_pClockService->currentDateTime().toMSecsSinceEpoch();
    const qint64 Elapsed = Now - static_cast<qint64>(pStorage->LastUpdateTime) * 1000;
    // An update time ahead of the client's clock reads as just now.
    return qtTrId("highscores_refreshtext").arg(::shared::formatRemainingTime(std::max<qint64>(0, Elapsed)));
}

void THighscoresDialogController::requestClose()
{
    close();
}

void THighscoresDialogController::toggleSelectedWorldType(int RawWorldType)
{
    // A value the filter does not offer would make every later request fail.
    if (RawWorldType < FirstHighscoresWorldType || RawWorldType > LastHighscoresWorldType)
    {
        return;
    }
    const auto Found = std::find(m_SelectedWorldTypes.begin(), m_SelectedWorldTypes.end(), RawWorldType);
    if (Found != m_SelectedWorldTypes.end())
    {
        m_SelectedWorldTypes.erase(Found);
    }
    else
    {
        m_SelectedWorldTypes.push_back(RawWorldType);
    }
}

void THighscoresDialogController::showDialog()
{
    close();
    setShowLoadingComponent(true);
    setDataAvailable(true);
    if (getDialogItem())
    {
        return;
    }
    try
    {
        createQml();
    }
    catch (const std::exception& Error)
    {
        qWarning().noquote() << "The highscores dialog could not be shown:" << Error.what();
        return;
    }
    show();
}

void THighscoresDialogController::closeDialog()
{
    close();
}

void THighscoresDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != norva::input::GameActionType::OpenHighscoresDialog)
    {
        return;
    }
    showDialog();
    if (const auto pHandler = handler())
    {
        pHandler->requestHighscores(norva::highscores::HighscoresRequestRegular, 1, 0, QString::fromLatin1(OwnWorld),
                                    norva::highscores::VocationFilterAny, {});
    }
}

void THighscoresDialogController::request(int RequestType, int Page, const std::vector<int>& WorldTypes)
{
    const auto pStorage = storage();
    const auto pHandler = handler();
    if (!pStorage || !pHandler)
    {
        return;
    }
    QString World;
    if (m_IndexOfSelectedWorld >= 1 && std::size_t(m_IndexOfSelectedWorld) <= pStorage->Worlds.size())
    {
        World = pStorage->Worlds[std::size_t(m_IndexOfSelectedWorld - 1)];
    }
    int Vocation = norva::highscores::VocationFilterAny;
    if (m_IndexOfSelectedVocation >= 0 && std::size_t(m_IndexOfSelectedVocation) < pStorage->VocationFilters.size())
    {
        Vocation = pStorage->VocationFilters[std::size_t(m_IndexOfSelectedVocation)].first;
    }
    int Category = 0;
    if (m_IndexOfSelectedCategory >= 0 && std::size_t(m_IndexOfSelectedCategory) < pStorage->Categories.size())
    {
        Category = pStorage->Categories[std::size_t(m_IndexOfSelectedCategory)].first;
    }
    pHandler->requestHighscores(RequestType, Page, Category, World, Vocation, WorldTypes);
}

void THighscoresDialogController::onClickedFirstPage()
{
    setShowLoadingComponent(true);
    request(norva::highscores::HighscoresRequestRegular, 1, m_SelectedWorldTypes);
}

void THighscoresDialogController::onClickedPreviousPage()
{
    setShowLoadingComponent(true);
    const auto pStorage = storage();
    if (pStorage && pStorage->CurrentPage > 1)
    {
        request(norva::highscores::HighscoresRequestRegular, pStorage->CurrentPage - 1, m_SelectedWorldTypes);
    }
}

void THighscoresDialogController::onClickedNextPage()
{
    setShowLoadingComponent(true);
    const auto pStorage = storage();
    if (pStorage && pStorage->CurrentPage < pStorage->TotalPages)
    {
        request(norva::highscores::HighscoresRequestRegular, pStorage->CurrentPage + 1, m_SelectedWorldTypes);
    }
}

void THighscoresDialogController::onClickedLastPage()
{
    setShowLoadingComponent(true);
    if (const auto pStorage = storage())
    {
        request(norva::highscores::HighscoresRequestRegular, pStorage->TotalPages, m_SelectedWorldTypes);
    }
}

void THighscoresDialogController::onClickedShowMyPlaceButton()
{
    setShowLoadingComponent(true);
    if (const auto pStorage = storage())
    {
        request(norva::highscores::HighscoresRequestOwnCharacter, pStorage->CurrentPage, {});
    }
}

void THighscoresDialogController::applyFilters()
{
    onClickedFirstPage();
}

void THighscoresDialogController::setShowLoadingComponent(bool Show)
{
    if (m_ShowLoadingComponent != Show)
    {
        m_ShowLoadingComponent = Show;
        emit showLoadingComponentChanged();
    }
}

void THighscoresDialogController::setDataAvailable(bool Available)
{
    if (m_DataAvailable != Available)
    {
        m_DataAvailable = Available;
        emit dataAvailableChanged();
    }
}

void THighscoresDialogController::onHighscoresUpdated()
{
    const auto pStorage = storage();
    if (pStorage)
    {
        // The old page's object goes after its replacement is in place; QML reads the property again
        // on dataChanged below.
        auto pOld = std::exchange(m_pData, std::make_unique<norva::highscores::THighscoresData>(pStorage->Entries));
        if (pOld)
        {
            pOld.release()->deleteLater();
        }
    }
    setDataAvailable(true);
    setShowLoadingComponent(false);
    if (!pStorage)
    {
        emit dataChanged();
        return;
    }

    int WorldIndex = 0;
    if (!pStorage->SelectedWorld.isEmpty())
    {
        const auto Found = std::find(pStorage->Worlds.begin(), pStorage->Worlds.end(), pStorage->SelectedWorld);
        if (Found != pStorage->Worlds.end())
        {
            WorldIndex = int(Found - pStorage->Worlds.begin()) + 1;
        }
    }
    setIndexOfSelectedWorld(WorldIndex);

    const auto Vocation = std::find_if(pStorage->VocationFilters.begin(), pStorage->VocationFilters.end(),
                                       [&](const auto& Filter) { return Filter.first == pStorage->SelectedVocation; });
    setIndexOfSelectedVocation(
        Vocation == pStorage->VocationFilters.end() ? 0 : int(Vocation - pStorage->VocationFilters.begin()));

    const auto Category = std::find_if(pStorage->Categories.begin(), pStorage->Categories.end(),
                                       [&](const auto& Entry) { return Entry.first == pStorage->SelectedCategory; });
    setIndexOfSelectedCategory(Category == pStorage->Categories.end() ? 0
                                                                      : int(Category - pStorage->Categories.begin()));

    refreshWorldTypeModel();
    emit dataChanged();
}

void THighscoresDialogController::onHighscoresError()
{
    const auto pStorage = storage();
    if (pStorage && pStorage->ErrorCode == norva::highscores::HighscoresConnectionOrDatabaseError)
    {
        setDataAvailable(false);
        setShowLoadingComponent(false);
    }
}

void THighscoresDialogController::refreshWorldTypeModel()
{
    const auto pStorage = storage();
    if (!pStorage)
    {
        return;
    }
    m_SelectedWorldTypes.clear();
    std::vector<THighscoresWorldTypeRow> Rows;
    for (const auto& [WorldType, Caption] : highscoresWorldPvpTypeEntries())
    {
        const bool Checked = std::find(pStorage->WorldTypes.begin(), pStorage->WorldTypes.end(), WorldType) !=
                             pStorage->WorldTypes.end();
        if (Checked)
        {
            m_SelectedWorldTypes.push_back(WorldType);
        }
        Rows.push_back({WorldType, Caption, Checked});
    }
    static_cast<TWorldTypeModel*>(m_pWorldTypeModel.get())->setValues(std::move(Rows));
}

} // namespace norva::highscores

#include "moc_highscoresdialogcontroller.cpp"
