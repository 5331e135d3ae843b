#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/servermodaldialogdata.h"
#include "shared/qtconnectionmanager.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

// A dialog the game server designs: a title, a text, an optional list to choose from and a row of
// answer buttons. The player's answer goes back to the server with the server's ids.
class TServerModalDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogTitle READ getDialogTitle CONSTANT)
    Q_PROPERTY(QString dialogText READ getDialogText CONSTANT)
    Q_PROPERTY(QStringList selectionList READ getSelectionList CONSTANT)
    Q_PROPERTY(QStringList answerButtons READ getAnswerButtons CONSTANT)
    Q_PROPERTY(int defaultEnterButtonIndex READ getDefaultEnterButtonIndex CONSTANT)
    Q_PROPERTY(int defaultEscapeButtonIndex READ getDefaultEscapeButtonIndex CONSTANT)

public:
    // The id answered for a button or a choice the player did not pick.
    static constexpr int NoSelectionId = 255;

    TServerModalDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TServerModalDialogController() override;

    void createQml() override;

    // A new session closes the dialog; the end of a session (no session) closes it unless the
    // server asked it to outlive its session. Only the given session's dialogs are shown.
    virtual void connectToGameSession(std::shared_ptr<norva::game::IGameSession> pGameSession);

    // The player pressed button number ButtonIndex with list entry SelectionIndex selected (-1 for
    // none); an index outside its list answers 255. Closes the dialog.
    Q_INVOKABLE void answerButtonClicked(int ButtonIndex, int SelectionIndex);

    QString getDialogTitle() const { return m_Dialog.title; }
    QString getDialogText() const { return m_Dialog.text; }
    QStringList getSelectionList() const;
    QStringList getAnswerButtons() const;
    int getDefaultEnterButtonIndex() const { return m_Dialog.defaultEnterButton; }
    int getDefaultEscapeButtonIndex() const { return m_Dialog.defaultEscapeButton; }
    const norva::game::TServerModalDialogData& getDialogData() const { return m_Dialog; }

public slots:
    // Replaces an open dialog, without answering it, by this one.
    void showDialog(norva::game::TServerModalDialogData ModalDialogData);

private:
    std::shared_ptr<norva::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    norva::game::TServerModalDialogData m_Dialog;
};

// Makes the controller known to QML as ServerModalDialogController.
void registerServerModalDialogQmlTypes();

} // namespace norva::gamewindow
