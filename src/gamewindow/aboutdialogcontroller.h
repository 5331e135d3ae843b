#pragma once

#include "contracts/dialogs/dialogcontrollerbase.h"

#include <QString>

#include <functional>
#include <memory>

namespace shared
{
enum class EOperatingSystemType;
}

namespace norva::shared
{
class TNorvaFileSystemHelper;
}

namespace norva::input
{
class IGameAction;
}

namespace norva::gamewindow
{

// The about dialog: the client's type, operating system, version and span of years, and the way to
// the product website.
class TAboutDialogController : public norva::contracts::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString clientType READ getClientType CONSTANT)
    Q_PROPERTY(QString operatingSystemName READ getOperatingSystemName CONSTANT)
    Q_PROPERTY(QString norvaVersion READ getNorvaVersion CONSTANT)
    Q_PROPERTY(QString copyrightPeriod READ getCopyrightPeriod CONSTANT)

public:
    static constexpr const char* ClientVersion = "12.85";
    static constexpr const char* BuildNumber = "11525";
    static constexpr int FirstCopyrightYear = 2024;
    // Shows a caption and a text that cannot be edited, on top of the about dialog.
    using TReadOnlyTextViewer = std::function<void(const QString& Caption, const QString& Text)>;

    TAboutDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
                           std::shared_ptr<norva::shared::TNorvaFileSystemHelper> pFileSystemHelper,
                           QObject* pParent = nullptr);
    ~TAboutDialogController() override;

    void createQml() override;

    Q_INVOKABLE void requestClose();
    // Asks the open-website handler for the product page.
    Q_INVOKABLE void requestOpenWebsite();
    // Shows every licence of the installation, read-only, under the caption "aboutdialog_licenses".
    Q_INVOKABLE void requestShowLicensesDialog();

    // The dialog the licences are shown in; the about dialog owns it.
    void setLicenceTextViewer(TReadOnlyTextViewer Viewer);

    QString getClientType() const;
    QString getOperatingSystemName() const;
    // The client version, then "." and the build number when there is one.
    static QString getNorvaVersion();
    // From the first year to the year the program was built, "2024-2026".
    static QString getCopyrightPeriod();
    // The translated name of a system; empty for one the client does not know.
    static QString operatingSystemName(::shared::EOperatingSystemType System);
    // Every licence file of the installation, joined by blank lines.
    QString getLicenceText() const;

signals:
    void publishGameAction(std::shared_ptr<norva::input::IGameAction> pGameAction);

public slots:
    void showDialog();

private:
    std::shared_ptr<norva::shared::TNorvaFileSystemHelper> m_pFileSystemHelper;
    TReadOnlyTextViewer m_LicenceTextViewer;
};

} // namespace norva::gamewindow
