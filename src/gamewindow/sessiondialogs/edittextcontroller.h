#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"
#include "game/editidentifier.h"
#include "game/editlisttype.h"
#include "input/actions/igameaction.h"
#include "shared/qtconnectionmanager.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace norva::appearances
{
class TObjectAppearanceInstance;
}

namespace norva::game
{
class IGameSession;
}

namespace norva::gamewindow
{

class TEditTextUIData;

// Shows and edits texts: the text of a writable or readable object, a list of names and the
// guild's message of the day, all asked for by the server and answered to it, and read-only
// texts of the client's own. QML reads what it shows from "modelData".
class TEditTextController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* modelData READ getModelData CONSTANT)

public:
    enum EEditMode : int32_t
    {
        // An object's text, also a read-only text.
        ObjectText = 0,
        NameList = 1,
        GuildMessage = 2,
    };

    static constexpr int32_t MaximumListLength = 1999;
    static constexpr int32_t MaximumGuildMessageLength = 255;

    TEditTextController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TEditTextController() override;

    // Closes the dialog and takes the new session's edit requests; none without a session.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void createQml() override;

    QObject* getModelData() const;
    TEditTextUIData& getUIData() const { return *m_pUIData; }
    int32_t getEditMode() const { return m_EditMode; }
    game::TEditIdentifier getEditIdentifier() const { return m_EditIdentifier; }
    game::EEditListType getEditListType() const { return m_EditListType; }
    const QString& getTextAuthor() const { return m_TextAuthor; }

    Q_INVOKABLE void submitNewText(QString NewText);
    Q_INVOKABLE void abortEditing();
    Q_INVOKABLE void reportText();

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void showEditGuildMessageDialog(QString Text);
    void showEditTextDialog(norva::game::TEditIdentifier EditIdentifier, QString Text, size_t MaximumTextLength,
                            std::shared_ptr<norva::appearances::TObjectAppearanceInstance> pAppearanceInstance,
                            QString TextAuthor, bool RecentlyTraded, QString TextDate);
    void showEditListDialog(norva::game::TEditIdentifier EditIdentifier, QString Text,
                            norva::game::EEditListType EditListType);
    void showReadOnlyText(QString DialogCaption, QString Text);

private:
    void open();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_Connections;
    int32_t m_EditMode = ObjectText;
    game::TEditIdentifier m_EditIdentifier = 0;
    game::EEditListType m_EditListType = game::EEditListType{};
    QString m_TextAuthor;
    std::unique_ptr<TEditTextUIData> m_pUIData;
};

} // namespace norva::gamewindow
