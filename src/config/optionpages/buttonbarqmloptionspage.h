#pragma once

#include "config/optionpageqmlwrapperbase.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace norva::config
{

// The button bar page: which buttons of the game window's button bar are shown, in which order.
// Buttons are named to QML by their translated texts. The enabled list keeps display order; the
// disabled list is kept sorted by type and without repeats, and wins over the enabled list for a
// type in both.
class TButtonBarQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList enabledButtons READ enabledButtons NOTIFY changed FINAL)
    Q_PROPERTY(QStringList disabledButtons READ disabledButtons NOTIFY changed FINAL)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& ClientOptions) override;
    void applyToClientOptions(TClientOptions& ClientOptions) override;

    // An empty name does nothing. A name that is no button's text is refused with a log line and
    // changes nothing.
    Q_INVOKABLE void enableButton(const QString& ButtonName);
    Q_INVOKABLE void disableButton(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonUp(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonDown(const QString& ButtonName);

    QStringList enabledButtons() const;
    QStringList disabledButtons() const;

    // The translated text of a button type 0 to 20, and the type of a text; both throw
    // std::invalid_argument "Invalid button type" for anything else.
    static QString buttonText(int ButtonType);
    static int buttonType(const QString& ButtonName);

signals:
    void changed();

private:
    void normalise();
    // Runs Change for a non-empty name's type, catching an unknown name at this QML boundary.
    template <typename TChange>
    void changeButton(const QString& ButtonName, TChange Change);

    std::vector<int> m_EnabledButtons;
    std::vector<int> m_DisabledButtons;
};

} // namespace norva::config
