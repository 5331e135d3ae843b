#include "chat/ui/whiteblacklistdialogcontroller.h"

#include "chat/whiteblacklist.h"
#include "input/actions/igameaction.h"

#include <QUrl>

namespace norva::chat
{

namespace
{

std::vector<TWhiteBlacklistRow> rowsOf(const std::vector<norva::chat::TWhiteBlacklistEntry>& Entries)
{
    std::vector<TWhiteBlacklistRow> Rows;
    for (const auto& Entry : Entries)
    {
        Rows.push_back({Entry.name, Entry.permanently, false});
    }
    return Rows;
}

// The rows the player filled in; the untouched new row and emptied names count for nothing.
std::vector<norva::chat::TWhiteBlacklistEntry> collectEntries(const TWhiteBlacklistRowModel& Rows)
{
    std::vector<norva::chat::TWhiteBlacklistEntry> Entries;
    for (const TWhiteBlacklistRow& Row : Rows.getValues())
    {
        if (Row.name.isEmpty() || Row.name == QLatin1String(TWhiteBlacklistDialogController::NewEntryName))
        {
            continue;
        }
        Entries.push_back({Row.name, Row.permanently});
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
    m_BlacklistRows.setValues(m_pWhiteBlacklist ? rowsOf(m_pWhiteBlacklist->blacklist())
                                                : std::vector<TWhiteBlacklistRow>());
    m_WhitelistRows.setValues(m_pWhiteBlacklist ? rowsOf(m_pWhiteBlacklist->whitelist())
                                                : std::vector<TWhiteBlacklistRow>());
    show();
}

void TWhiteBlacklistDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml")));
}

void TWhiteBlacklistDialogController::close()
{
    m_BlacklistRows.setValues({});
    m_WhitelistRows.setValues({});
    norva::contracts::TDialogControllerBase::close();
}

void TWhiteBlacklistDialogController::setBlacklistActive(bool Value) { setSwitch(m_BlacklistActive, Value); }
void TWhiteBlacklistDialogController::setWhitelistActive(bool Value) { setSwitch(m_WhitelistActive, Value); }
void TWhiteBlacklistDialogController::setIgnoreYelling(bool Value) { setSwitch(m_IgnoreYelling, Value); }
void TWhiteBlacklistDialogController::setIgnorePrivateMessages(bool Value)
{
    setSwitch(m_IgnorePrivateMessages, Value);
}
void TWhiteBlacklistDialogController::setAllowVips(bool Value) { setSwitch(m_AllowVips, Value); }

void TWhiteBlacklistDialogController::addNewBlacklistEntry()
{
    m_BlacklistRows.appendEditedRow(QString::fromLatin1(NewEntryName));
}

void TWhiteBlacklistDialogController::addNewWhitelistEntry()
{
    m_WhitelistRows.appendEditedRow(QString::fromLatin1(NewEntryName));
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromBlacklist(int RowIndex)
{
    m_BlacklistRows.removeRow(RowIndex);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromWhitelist(int RowIndex)
{
    m_WhitelistRows.removeRow(RowIndex);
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
