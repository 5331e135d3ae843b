import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// What the client is: its type, operating system, version and years, and the way to the product
// website. Return and Escape close it.
NorvaDialog {
    id: aboutDialog

    property AboutDialogController controller: null

    function closeDialog() {
        if (aboutDialog.controller)
            aboutDialog.controller.requestClose()
    }

    caption: qsTrId("aboutdialog_caption")

    Component.onCompleted: {
        aboutDialog.onReturnPressedFunction = aboutDialog.closeDialog
        aboutDialog.onCancelPressedFunction = aboutDialog.closeDialog
    }

    ColumnLayout {
        width: 320
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "clientTypeText"
            Layout.alignment: Qt.AlignHCenter
            text: aboutDialog.controller ? aboutDialog.controller.clientType : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaText {
            objectName: "versionText"
            Layout.alignment: Qt.AlignHCenter
            text: aboutDialog.controller
                  ? qsTrId("aboutdialog_version") + " " + aboutDialog.controller.norvaVersion
                    + (aboutDialog.controller.operatingSystemName.length > 0
                       ? " (" + aboutDialog.controller.operatingSystemName + ")" : "")
                  : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }
        NorvaText {
            objectName: "copyrightText"
            Layout.alignment: Qt.AlignHCenter
            text: aboutDialog.controller ? "\u00a9 " + aboutDialog.controller.copyrightPeriod : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "websiteButton"
                text: qsTrId("aboutdialog_website")
                onClicked: aboutDialog.controller.requestOpenWebsite()
            }
            NorvaButton {
                objectName: "licencesButton"
                text: qsTrId("aboutdialog_licenses")
                onClicked: aboutDialog.controller.requestShowLicensesDialog()
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: aboutDialog.closeDialog()
            }
        }
    }
}
