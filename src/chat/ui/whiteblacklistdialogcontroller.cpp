#include "chat/ui/whiteblacklistdialogcontroller.h"

#include "chat/ui/whiteblacklistqmlentry.h"
#include "chat/whiteblacklist.h"
#include "input/actions/igameaction.h"

#include <QQuickItem>
#include <QUrl>
#include <QVariant>

namespace norva::chat
{

namespace
{

using TRows = std::vector<std::unique_ptr<TWhiteBlacklistQmlEntry>>;

void fillRows(TRows& Rows, const std::vector<norva::chat::TWhiteBlacklistEntry>& Entries)
{
    Rows.clear();
    for (const auto& Entry : Entries)
    {
        Rows.push_back(std::make_unique<TWhiteBlacklistQmlEntry>(Entry.name, Entry.permanently, false));
    }
}

QVariant rowsForQml(const TRows& Rows)
{
    QList<QObject*> Objects;
    for (const auto& pRow : Rows)
    {
        Objects.append(pRow.get());
    }
    return QVariant::fromValue(Objects);
}

void appendNewEntry(TRows& Rows)
{
    for (const auto& pRow : Rows)
    {
        pRow->setEditmodeEnabled(false);
    }
    auto pRow = std::make_unique<TWhiteBlacklistQmlEntry>(
        QString::fromLatin1(TWhiteBlacklistDialogController::NewEntryName), false, false);
    pRow->setEditmodeEnabled(true);
    Rows.push_back(std::move(pRow));
}

// The rows the player filled in; the untouched new row and emptied names count for nothing.
std::vector<norva::chat::TWhiteBlacklistEntry> collectEntries(const TRows& Rows)
{
    std::vector<norva::chat::TWhiteBlacklistEntry> Entries;
    for (const auto& pRow : Rows)
    {
        const QString Name = pRow->property("name").toString();
        if (Name.isEmpty() || Name == QLatin1String(TWhiteBlacklistDialogController::NewEntryName))
        {
            continue;
        }
        Entries.push_back({Name, pRow->property("permanently").toBool()});
    }
    return Entries;
}

} // namespace

TWhiteBlacklistDialogController::TWhiteBlacklistDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<norva::chat::TWhiteBlacklist> pWhiteBlacklist,
    QObject* pParent)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pWhiteBlacklist(std::move(pWhiteBlacklist))
{
}

TWhiteBlacklistDialogController::~TWhiteBlacklistDialogController() = default;

void TWhiteBlacklistDialogController::openWithCurrentLists()
{
    if (m_pWhiteBlacklist)
    {
        setBlacklistActive(m_pWhiteBlacklist->blacklistActive());
        setWhitelistActive(m_pWhiteBlacklist->whitelistActive());
        setIgnoreYelling(m_pWhiteBlacklist->ignoreYelling());
        setIgnorePrivateMessages(m_pWhiteBlacklist->ignorePrivateMessages());
        setAllowVips(m_pWhiteBlacklist->allowVips());
    }
    createQml();
    fillRows(m_BlacklistRows,
             m_pWhiteBlacklist ? m_pWhiteBlacklist->blacklist() : std::vector<norva::chat::TWhiteBlacklistEntry>());
    fillRows(m_WhitelistRows,
             m_pWhiteBlacklist ? m_pWhiteBlacklist->whitelist() : std::vector<norva::chat::TWhiteBlacklistEntry>());
    publishRows();
    show();
}

void TWhiteBlacklistDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml")));
}

void TWhiteBlacklistDialogController::close()
{
    // The QML lets go of the row objects before they are deleted.
    if (auto* pItem = getDialogItem())
    {
        pItem->setProperty("blacklistSource", QVariant::fromValue<QObject*>(nullptr));
        pItem->setProperty("whitelistSource", QVariant::fromValue(QList<QObject*>()));
    }
    m_BlacklistRows.clear();
    m_WhitelistRows.clear();
    norva::contracts::TDialogControllerBase::close();
}

void TWhiteBlacklistDialogController::setBlacklistActive(bool Value)
{
    setSwitch(m_BlacklistActive, Value);
}
void TWhiteBlacklistDialogController::setWhitelistActive(bool Value)
{
    setSwitch(m_WhitelistActive, Value);
}
void TWhiteBlacklistDialogController::setIgnoreYelling(bool Value)
{
    setSwitch(m_IgnoreYelling, Value);
}
void TWhiteBlacklistDialogController::setIgnorePrivateMessages(bool Value)
{
    setSwitch(m_IgnorePrivateMessages, Value);
}
void TWhiteBlacklistDialogController::setAllowVips(bool Value)
{
    setSwitch(m_AllowVips, Value);
}

void TWhiteBlacklistDialogController::addNewBlacklistEntry()
{
    appendNewEntry(m_BlacklistRows);
    publishBlacklistRows();
}

void TWhiteBlacklistDialogController::addNewWhitelistEntry()
{
    appendNewEntry(m_WhitelistRows);
    publishWhitelistRows();
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromBlacklist(int RowIndex)
{
    // The removed row lives until the QML holds the new list.
    std::unique_ptr<TWhiteBlacklistQmlEntry> pRemoved;
    if (RowIndex >= 0 && RowIndex < static_cast<int>(m_BlacklistRows.size()))
    {
        pRemoved = std::move(m_BlacklistRows[static_cast<std::size_t>(RowIndex)]);
        m_BlacklistRows.erase(m_BlacklistRows.begin() + RowIndex);
    }
    publishBlacklistRows();
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromWhitelist(int RowIndex)
{
    // The removed row lives until the QML holds the new list.
    std::unique_ptr<TWhiteBlacklistQmlEntry> pRemoved;
    if (RowIndex >= 0 && RowIndex < static_cast<int>(m_WhitelistRows.size()))
    {
        pRemoved = std::move(m_WhitelistRows[static_cast<std::size_t>(RowIndex)]);
        m_WhitelistRows.erase(m_WhitelistRows.begin() + RowIndex);
    }
    publishWhitelistRows();
}

void TWhiteBlacklistDialogController::handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction)
{
    constexpr int32_t ShowIgnoreList = 152;
    if (pGameAction && pGameAction->getType() == ShowIgnoreList)
    {
        openWithCurrentLists();
    }
}

void TWhiteBlacklistDialogController::onCancelClicked()
{
    close();
    emit abort();
}

void TWhiteBlacklistDialogController::onOkClicked()
{
    applyChanges();
    close();
}

void TWhiteBlacklistDialogController::onControllerFinished()
{
    destroyQml();
}

void TWhiteBlacklistDialogController::applyChanges()
{
    if (!m_pWhiteBlacklist)
    {
        return;
    }
    m_pWhiteBlacklist->setBlacklistActive(m_BlacklistActive);
    m_pWhiteBlacklist->setWhitelistActive(m_WhitelistActive);
    m_pWhiteBlacklist->setIgnoreYelling(m_IgnoreYelling);
    m_pWhiteBlacklist->setIgnorePrivateMessages(m_IgnorePrivateMessages);
    m_pWhiteBlacklist->setAllowVips(m_AllowVips);
    m_pWhiteBlacklist->setLists(collectEntries(m_WhitelistRows), collectEntries(m_BlacklistRows));
}

void TWhiteBlacklistDialogController::publishRows()
{
    publishBlacklistRows();
    publishWhitelistRows();
}

// Each list is handed over on its own, so editing one leaves the other's view where it is.
void TWhiteBlacklistDialogController::publishBlacklistRows()
{
    if (auto* pItem = getDialogItem())
    {
        pItem->setProperty("blacklistSource", rowsForQml(m_BlacklistRows));
    }
}

void TWhiteBlacklistDialogController::publishWhitelistRows()
{
    if (auto* pItem = getDialogItem())
    {
        pItem->setProperty("whitelistSource", rowsForQml(m_WhitelistRows));
    }
}

void TWhiteBlacklistDialogController::setSwitch(bool& Member, bool Value)
{
    if (Member != Value)
    {
        Member = Value;
        emit displayDataChanged();
    }
}

} // namespace norva::chat

#include "moc_whiteblacklistdialogcontroller.cpp"
