#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QJsonDocument>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace norva::config
{
class TClientOptions;
}

namespace norva::authentication
{

// The important message about game balance changes, shown after a login until the player
// dismisses it for good; its content comes from a JSON file of the program's resources.
class TEmergencyDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAgain READ getShowAgain WRITE setShowAgain NOTIFY showAgainChanged)
    Q_PROPERTY(QVariant dialogData READ getDialogData NOTIFY dialogDataChanged)

public:
    static constexpr const char* MessageFileName = ":/data/ImportantBalancingMessageData.json";

    // Reads the message file; a file that cannot be read or parsed gives an empty message with id 0.
    TEmergencyDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                               std::shared_ptr<norva::config::TClientOptions> pClientOptions,
                               const QString& FileName = QString::fromLatin1(MessageFileName));
    ~TEmergencyDialogController() override;

    void createQml() override;

    bool getShowAgain() const { return m_ShowAgain; }
    void setShowAgain(bool ShowAgain);
    // The file's top-level object, every field unchanged.
    QVariant getDialogData() const;
    int32_t getMessageId() const { return m_MessageId; }

signals:
    void showAgainChanged();
    void dialogDataChanged();

public slots:
    // Closes; without the show-again tick the message id is stored so that it is not shown again.
    void onOKClicked();
    // A link of the message opens in the browser when it is an http or https address.
    void linkClicked(const QString& Link);

private:
    std::shared_ptr<norva::config::TClientOptions> m_pClientOptions;
    bool m_ShowAgain = true;
    QJsonDocument m_Document;
    int32_t m_MessageId = 0;
};

} // namespace norva::authentication
