#pragma once

#include <QObject>
#include <QString>

namespace norva::contracts
{

// One row of the context menu: a label with an optional right-aligned second text, a separator
// line, or a check box. The menu's QML emits triggered when the player picks the row and toggled
// with the new state when the row is checkable. Owned by the context menu controller's entry list.
class TContextMenuEntryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(QString shortcutString READ getShortcutString CONSTANT)
    Q_PROPERTY(bool isSeparator READ isSeparator CONSTANT)
    Q_PROPERTY(bool checkable READ isCheckable CONSTANT)
    Q_PROPERTY(bool checked READ isChecked CONSTANT)

public:
    TContextMenuEntryItem(const QString& Text, const QString& ShortcutString, bool IsSeparator);
    ~TContextMenuEntryItem() override;

    const QString& getText() const { return m_Text; }
    const QString& getShortcutString() const { return m_ShortcutString; }
    bool isSeparator() const { return m_IsSeparator; }
    bool isCheckable() const { return m_Checkable; }
    bool isChecked() const { return m_Checked; }

    // A caller that wants a check box sets these on the entry it got from addEntry, before the
    // menu is shown.
    void setShortcutString(const QString& ShortcutString) { m_ShortcutString = ShortcutString; }
    void setCheckable(bool Checkable) { m_Checkable = Checkable; }
    void setChecked(bool Checked) { m_Checked = Checked; }

signals:
    void triggered();
    void toggled(bool Checked);

private:
    QString m_Text;
    QString m_ShortcutString;
    bool m_IsSeparator = false;
    bool m_Checkable = false;
    bool m_Checked = false;
};

} // namespace norva::contracts
