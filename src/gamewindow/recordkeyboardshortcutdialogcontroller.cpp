#include "gamewindow/recordkeyboardshortcutdialogcontroller.h"

#include "input/eventfiltermanager.h"
#include "input/hotkeynamehelpers.h"

#include <QUrl>

namespace norva::gamewindow
{

namespace
{

constexpr int ModifierBits = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

TRecordKeyboardShortcutDialogController::TRecordKeyboardShortcutDialogController(
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : norva::contracts::TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pEventFilterManager(std::move(pEventFilterManager))
{
    // Keys the client keeps for walking and turning: shown as reserved, never refused here.
    for (const char* Text : {"Left", "Right", "Up", "Down", "Num+Left", "Num+Right", "Num+Up", "Num+Down", "Num+PgUp",
                             "Num+PgDown", "Num+Home", "Num+End"})
    {
        m_ReservedKeys.append(QKeySequence(QString::fromLatin1(Text), QKeySequence::NativeText));
    }
    // Every non-empty combination of the four modifiers, as the recorder reports a modifier
    // pressed alone.
    const int Meta = Qt::MetaModifier;
    for (const int Others :
         {0, int(Qt::ShiftModifier), int(Qt::AltModifier), int(Qt::ShiftModifier | Qt::AltModifier),
          int(Qt::ControlModifier), int(Qt::ShiftModifier | Qt::ControlModifier),
          int(Qt::AltModifier | Qt::ControlModifier), int(Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier)})
    {
        if (Others != 0)
        {
            m_ModifierOnlyKeys.append(QKeySequence(Others));
        }
        m_ModifierOnlyKeys.append(QKeySequence(Meta | Others));
    }
    if (m_pEventFilterManager)
    {
        connect(m_pEventFilterManager.get(), &input::TEventFilterManager::keyboardShortcutRecorded, this,
                &TRecordKeyboardShortcutDialogController::onKeySequenceEntered);
    }
}

TRecordKeyboardShortcutDialogController::~TRecordKeyboardShortcutDialogController() = default;

void TRecordKeyboardShortcutDialogController::createQml()
{
    createDialogQml(QUrl(QStringLiteral("qrc:/qml/RecordKeyboardShortcutDialog.qml")));
}

QString TRecordKeyboardShortcutDialogController::getKeySequenceText() const
{
    return input::normalizeKeySequenceText(m_KeySequence.toString(QKeySequence::NativeText));
}

bool TRecordKeyboardShortcutDialogController::isKeySequenceOccupied() const
{
    return m_OccupiedKeys.count(m_KeySequence) != 0;
}

QString TRecordKeyboardShortcutDialogController::getKeySequenceOccupant() const
{
    if (!isKeySequenceOccupied())
    {
        return QString();
    }
    const auto Occupant = m_Occupants.find(m_KeySequence);
    return Occupant == m_Occupants.end() ? QString() : Occupant->second;
}

bool TRecordKeyboardShortcutDialogController::isKeySequenceHardcoded() const
{
    return m_ReservedKeys.contains(m_KeySequence);
}

void TRecordKeyboardShortcutDialogController::showDialog(bool ChatModeOn, bool OnlySingleKey,
                                                         QKeySequence CurrentKeySequence, QString ActionDescription,
                                                         std::set<QKeySequence> OccupiedKeys)
{
    m_ChatModeOn = ChatModeOn;
    m_OnlySingleKey = OnlySingleKey;
    m_KeySequence = CurrentKeySequence;
    m_StartKeySequence = CurrentKeySequence;
    m_ActionDescription = ActionDescription;
    m_OccupiedKeys = std::move(OccupiedKeys);
    createQml();
    if (m_pEventFilterManager)
    {
        m_pEventFilterManager->setShortcutRecordingActive(true);
    }
    show();
}

void TRecordKeyboardShortcutDialogController::onKeySequenceEntered(QKeySequence NewKeySequence)
{
    if (!NewKeySequence.isEmpty() && m_OnlySingleKey)
    {
        const int LastKey = NewKeySequence[static_cast<uint>(NewKeySequence.count() - 1)];
        NewKeySequence = QKeySequence(LastKey & ~ModifierBits);
    }
    m_KeySequence = m_ModifierOnlyKeys.contains(NewKeySequence) ? QKeySequence() : NewKeySequence;
    emit keySequenceChanged(m_KeySequence);
}

void TRecordKeyboardShortcutDialogController::onOkButtonClicked()
{
    emit keySequenceSelected(m_KeySequence);
    stopRecordingAndClose();
}

void TRecordKeyboardShortcutDialogController::onClearButtonClicked()
{
    emit keySequenceSelected(QKeySequence());
    stopRecordingAndClose();
}

void TRecordKeyboardShortcutDialogController::onCancelButtonClicked()
{
    stopRecordingAndClose();
}

void TRecordKeyboardShortcutDialogController::requestClose()
{
    stopRecordingAndClose();
}

void TRecordKeyboardShortcutDialogController::stopRecordingAndClose()
{
    if (m_pEventFilterManager)
    {
        m_pEventFilterManager->setShortcutRecordingActive(false);
    }
    close();
}

} // namespace norva::gamewindow

#include "moc_recordkeyboardshortcutdialogcontroller.cpp"
