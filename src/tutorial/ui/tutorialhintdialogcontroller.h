#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>

#include <memory>

namespace norva::input
{
class IGameAction;
}

namespace norva::tutorial
{

// The small dialog with a picture and a caption that the game server's tutorial hints open: the
// alternative controls, the welcome, or the vocation just taken. A new hint while it is open
// replaces caption and picture in place. GUI thread only.
class TTutorialHintDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption WRITE setCaption NOTIFY displayDataChanged)
    Q_PROPERTY(QString imagePath READ getImagePath WRITE setImagePath NOTIFY displayDataChanged)

public:
    static constexpr int HintCount = 6;
    // The picture and the caption's translation id of the hint with index 0 to 5.
    struct THint
    {
        const char* imagePath;
        const char* captionId;
    };
    static THint hint(int Index);

    TTutorialHintDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TTutorialHintDialogController() override;

    void createQml() override;

    QString getCaption() const { return m_Caption; }
    void setCaption(const QString& Caption);
    QString getImagePath() const { return m_ImagePath; }
    void setImagePath(const QString& ImagePath);

    Q_INVOKABLE void requestClose();

signals:
    void displayDataChanged();

public slots:
    // Shows the hint of a TGameActionShowTutorialHint; an index outside 0 to 5 clears both texts
    // and shows nothing.
    void handleGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

private:
    QString m_Caption;
    QString m_ImagePath;
};

} // namespace norva::tutorial
