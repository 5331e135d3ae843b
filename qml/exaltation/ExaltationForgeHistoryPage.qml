import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import com.orlwick.qmlcomponents 1.0
import Norva.Components 1.0

// The history tab: one page of the forge's history, newest first, with the page buttons and the
// page indicator. The model escapes the server's texts, so only the action's colour is markup.
Item {
    id: page
    objectName: "exaltationForgeHistoryPage"

    property QtObject controller: null
    property bool readOnlyMode: true
    property bool smoothTextureFiltering: false
    readonly property int currentPage: controller ? controller.currentPageId : 0
    readonly property int pageCount: controller ? controller.numberOfPages : 0

    ColumnLayout {
        anchors.fill: parent
        spacing: NorvaStyle.marginRelated

        NorvaTableView {
            id: table
            objectName: "historyTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: page.controller ? page.controller.exaltationHistoryModel : null
            itemDelegate: NorvaText {
                text: styleData.value !== undefined ? styleData.value : ""
                textFormat: Text.StyledText
                styleType: "ListValue"
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                leftPadding: 4
            }

            TableViewColumn {
                role: "dateString"
                title: qsTrId("date_column_header")
                width: dateSample.implicitWidth
            }
            TableViewColumn {
                role: "actionString"
                title: qsTrId("action_column_header")
                width: 80
            }
            TableViewColumn {
                role: "detailsString"
                title: qsTrId("details")
                width: table.viewport.width - dateSample.implicitWidth - 80
            }
        }

        // A date of the widest digits in the cells' style: the date column shows every date whole.
        NorvaText {
            id: dateSample
            visible: false
            text: "8888-88-88, 88:88:88"
            styleType: "ListValue"
            leftPadding: 4
            rightPadding: 4
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "previousPageButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                enabled: page.currentPage > 0
                text: qsTrId("previous_page")
                onClicked: page.controller.requestPreviousPage()
            }
            Item { Layout.fillWidth: true }
            NorvaText {
                objectName: "pageIndicator"
                text: qsTrId("page_current_and_max").arg(page.pageCount > 0 ? page.currentPage + 1 : 0)
                                                    .arg(page.pageCount)
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
            Item { Layout.fillWidth: true }
            NorvaButton {
                objectName: "nextPageButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                enabled: page.currentPage + 1 < page.pageCount
                text: qsTrId("next_page")
                onClicked: page.controller.requestNextPage()
            }
        }
    }
}
