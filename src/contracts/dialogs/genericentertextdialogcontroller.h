#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>

#include <cstdint>

namespace norva::contracts
{

// Asks the player for one line of text: names of battle lists, outfit presets, VIP entries and
// groups, a new character or a hireling, a chat invitation, the two-factor token at login.
// OK with text emits textEntered; OK with an empty field cancels unless empty text is accepted.
class TGenericEnterTextDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    TGenericEnterTextDialogController(QString Caption, QString Description, uint32_t MaxInputLength,
                                      QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    TGenericEnterTextDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TGenericEnterTextDialogController() override;

    void createQml() override;
    // Stores the field's initial text, creates the view (a shown view keeps its field) and shows it.
    virtual void showDialog(QString EnteredText);

    void setCaption(const QString& Caption) { m_Caption = Caption; }
    void setDescription(const QString& Description) { m_Description = Description; }
    void setMaxInputLength(uint32_t MaxInputLength) { m_MaxInputLength = MaxInputLength; }
    void setAcceptEmptyText(bool Accept) { m_AcceptEmptyText = Accept; }
    void setIntOnly(bool IntOnly) { m_IntOnly = IntOnly; }

    QString getCaption() const { return m_Caption; }
    QString getDescription() const { return m_Description; }
    uint32_t getMaxInputLength() const { return m_MaxInputLength; }
    QString getEnteredText() const { return m_EnteredText; }
    bool isIntOnly() const { return m_IntOnly; }
    bool acceptsEmptyText() const { return m_AcceptEmptyText; }

signals:
    void textEntered(QString EnteredText);

public slots:
    void onCancelClicked();
    void onOkClicked(QString EnteredText);
    virtual void onControllerFinished();

private:
    QString m_Caption;
    QString m_Description;
    uint32_t m_MaxInputLength = 0;
    QString m_EnteredText;
    bool m_IntOnly = false;
    bool m_AcceptEmptyText = false;
};

} // namespace norva::contracts
