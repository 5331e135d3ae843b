#pragma once

#include <QObject>

namespace norva::client
{

// Swallows close events of the window it watches while enabled, and reports them instead, so the
// client can ask before it really closes.
class TPreventCloseEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit TPreventCloseEventFilter(QObject* Parent = nullptr);

    void setEnabled(bool Enabled) { m_Enabled = Enabled; }
    bool isEnabled() const { return m_Enabled; }

    bool eventFilter(QObject* Watched, QEvent* Event) override;

signals:
    void preventedClose();

private:
    bool m_Enabled = true;
};

} // namespace norva::client
