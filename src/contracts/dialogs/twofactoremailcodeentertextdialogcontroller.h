#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>

#include <cstdint>

namespace norva::contracts
{

// Asks for the login code that the account's e-mail received, with a button that asks the login
// web service for a new code. The login decides whether the button and the additional
// information show; the entered text stays readable after the dialog closed.
class TTwoFactorEMailCodeEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TTwoFactorEMailCodeEnterTextDialogController(QString Caption, QString Description, QString ButtonDescription,
                                                 int32_t MaxInputLength, QQmlEngine* pQmlEngine,
                                                 QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTwoFactorEMailCodeEnterTextDialogController() override;

    void createQml() override;
    // Stores the field's initial text, creates the view (a shown view keeps its field) and shows it.
    virtual void showDialog(QString EnteredText);
    void showWithText(QString EnteredText) { showDialog(std::move(EnteredText)); }

    // These also update a shown view.
    void setButtonVisible(bool Visible);
    void setAdditionalInfo(const QString& Text, bool Visible);

    QString getCaption() const { return m_Caption; }
    QString getDescription() const { return m_Description; }
    QString getButtonDescription() const { return m_ButtonDescription; }
    QString getAdditionalInfo() const { return m_AdditionalInfo; }
    bool isButtonVisible() const { return m_ButtonVisible; }
    int32_t getMaxInputLength() const { return m_MaxInputLength; }
    QString getEnteredText() const { return m_EnteredText; }
    bool isIntOnly() const { return m_IntOnly; }
    bool isAdditionalInfoVisible() const { return m_AdditionalInfoVisible; }

signals:
    void textEntered(QString EnteredText);
    void buttonClicked();

public slots:
    void onCancelClicked();
    void onOkClicked(QString EnteredText);
    void onButtonClicked();
    virtual void onControllerFinished();

private:
    QString m_Caption;
    QString m_Description;
    QString m_ButtonDescription;
    QString m_AdditionalInfo;
    bool m_ButtonVisible = false;
    int32_t m_MaxInputLength = 0;
    QString m_EnteredText;
    bool m_IntOnly = false;
    bool m_AdditionalInfoVisible = false;
};

} // namespace norva::contracts
