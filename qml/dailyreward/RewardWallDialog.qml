import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The reward wall: the row of days (the next one marked, with the time until it unlocks), the
// streak with its state and time left, the resting-area bonuses, jokers and instant reward
// accesses, the history, and the buttons to collect, ask for the history and open the store.
NorvaDialog {
    id: rewardWall

    property var controller: null

    function cancel() {
        if (rewardWall.controller)
            rewardWall.controller.closeButtonClicked()
    }

    // Return collects the day's reward once it is unlocked.
    // The tooltips' rich text shows the bullet entity as the character itself.
    function tooltip(Text) {
        return Text.replace(/&bull;/g, "\u2022")
    }

    function collect() {
        if (rewardWall.controller && !rewardWall.controller.isDailyRewardLocked)
            rewardWall.controller.collectRewardButtonClicked()
    }

    caption: qsTrId("rewardwall_caption")

    Component.onCompleted: {
        rewardWall.onReturnPressedFunction = rewardWall.collect
        rewardWall.onCancelPressedFunction = rewardWall.cancel
    }

    ColumnLayout {
        width: 620
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaText {
                objectName: "rewardStreakLength"
                styleType: "Dialog"
                text: qsTrId("rewardwall_reward_streak_caption").arg(rewardWall.controller ? rewardWall.controller.rewardStreakLength : 0)
                // The texts come from calls, so each binding reads the property whose change renews it.
                tooltipTextFormat: Text.StyledText
                tooltipText: {
                    var controller = rewardWall.controller
                    if (!controller)
                        return ""
                    controller.restingAreaBonuses
                    return controller.rewardStreakLengthHoverText()
                }
            }
            NorvaText {
                objectName: "rewardStreakTimeLeftCaption"
                styleType: "Dialog"
                visible: rewardWall.controller !== null && rewardWall.controller.rewardStreakTimeLeft !== ""
                text: qsTrId("rewardwall_reward_streak_time_left_caption")
            }
            NorvaText {
                objectName: "rewardStreakTimeLeft"
                Layout.minimumWidth: implicitWidth
                styleType: "Dialog"
                elide: Text.ElideRight
                text: rewardWall.controller ? rewardWall.controller.rewardStreakTimeLeft : ""
                tooltipTextFormat: Text.StyledText
                tooltipText: {
                    var controller = rewardWall.controller
                    if (!controller)
                        return ""
                    controller.rewardStreakTimeLeft
                    return controller.rewardStreakStateHoverText()
                }
            }
            // The share of the day left to the streak, beside its time and shown with it.
            SlimProgressbar {
                objectName: "rewardStreakTimeLeftBar"
                Layout.preferredWidth: 100
                Layout.preferredHeight: 12
                visible: rewardWall.controller !== null && rewardWall.controller.rewardStreakTimeLeft !== ""
                progressbarPercent: rewardWall.controller ? rewardWall.controller.rewardStreakTimeLeftProgress * 100 : 0
            }
            Item {
                Layout.fillWidth: true
            }
            NorvaText {
                objectName: "jokers"
                styleType: "Dialog"
                text: qsTrId("rewardwall_jokers_caption")
                      .arg(rewardWall.controller ? rewardWall.controller.dailyRewardJokerAmount : 0)
                      .arg(rewardWall.controller ? rewardWall.controller.maxDailyRewardJokerAmount : 0)
                tooltipTextFormat: Text.StyledText
                tooltipText: rewardWall.controller ? rewardWall.controller.jokersNeededCurrencyViewhHoverText() : ""
            }
        }

        // The streak's state in words, and the jokers it takes to keep it when it needs any.
        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginUnrelated

            NorvaText {
                objectName: "rewardStreakState"
                styleType: "Dialog"
                // The streak states by their numbers: 0 already collected, 1 expired, 2 running,
                // 3 frozen, 4 never collected.
                text: {
                    var state = rewardWall.controller ? rewardWall.controller.dailyRewardStreakState : 1
                    switch (state) {
                    case 0: return qsTrId("rewardwall_streak_state_already_collected")
                    case 2: return qsTrId("rewardwall_streak_state_running")
                    case 3: return qsTrId("rewardwall_streak_state_frozen")
                    case 4: return qsTrId("rewardwall_streak_state_never_collected")
                    default: return qsTrId("rewardwall_streak_state_expired")
                    }
                }
            }
            NorvaText {
                objectName: "jokersNeeded"
                styleType: "Dialog"
                visible: rewardWall.controller !== null && rewardWall.controller.jokersNeededForCollecting > 0
                text: qsTrId("rewardwall_jokers_needed")
                      .arg(rewardWall.controller ? rewardWall.controller.jokersNeededForCollecting : 0)
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            Repeater {
                model: rewardWall.controller ? rewardWall.controller.dailyRewards : []

                // A tile grows with a reward's name that takes more than one line, and the row's
                // tiles stand as high as the highest.
                NorvaFrame3Pixel {
                    id: dayFrame
                    objectName: "day_" + index
                    Layout.preferredWidth: 80
                    Layout.minimumHeight: 64
                    Layout.preferredHeight: dayColumn.implicitHeight + 2 * dayColumn.anchors.margins
                    Layout.fillHeight: true

                    property bool isNext: rewardWall.controller !== null
                                          && index === rewardWall.controller.nextDailyRewardPosition

                    ColumnLayout {
                        id: dayColumn
                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 2

                        NorvaText {
                            objectName: "dayCaption_" + index
                            Layout.fillWidth: true
                            styleType: "Dialog"
                            horizontalAlignment: Text.AlignHCenter
                            font.bold: dayFrame.isNext
                            text: qsTrId("rewardwall_day").arg(index + 1)
                            tooltipTextFormat: Text.StyledText
                            tooltipText: {
                                var controller = rewardWall.controller
                                if (!controller)
                                    return ""
                                controller.dailyRewardTimeToUnlock
                                controller.nextDailyRewardPosition
                                return controller.dailyRewardStateHoverText(index)
                            }
                        }
                        NorvaText {
                            objectName: "dayReward_" + index
                            // The reward's name wraps, and its tooltip covers the tile below the day.
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            styleType: "Dialog"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignTop
                            wrapMode: Text.Wrap
                            text: modelData.isPickItemsReward ? qsTrId("rewardwall_pick_items_reward")
                                  : !modelData.isFixedItemsReward ? ""
                                  : modelData.containsXPBoost ? qsTrId("rewardwall_xp_boost_reward")
                                                              : qsTrId("rewardwall_fixed_items_reward")

                            // The column that applies to the player is written in the light grey
                            // of the tooltip's own face, so both columns sit on a dark block of
                            // their own inside the tooltip's frame.
                            TooltipArea {
                                id: dayRewardTooltip
                                objectName: "dayRewardTooltip_" + index

                                readonly property string text: rewardWall.controller
                                                               ? rewardWall.tooltip(rewardWall.controller.dailyRewardHoverText(index))
                                                               : ""

                                anchors.fill: parent
                                enabled: dayRewardTooltip.text !== ""
                                delegate: Rectangle {
                                    readonly property int _margin: NorvaStyle.tooltipBorderMargin

                                    width: rewardColumns.width + 4 * _margin
                                    height: rewardColumns.height + 4 * _margin
                                    color: NorvaStyle.tooltipBackgroundColor
                                    border.color: NorvaStyle.black1
                                    border.width: 1

                                    Rectangle {
                                        objectName: "dayRewardColumnsBlock"
                                        x: parent._margin
                                        y: parent._margin
                                        width: rewardColumns.width + 2 * parent._margin
                                        height: rewardColumns.height + 2 * parent._margin
                                        color: NorvaStyle.black1

                                        Text {
                                            id: rewardColumns
                                            objectName: "dayRewardColumns"
                                            x: parent.parent._margin
                                            y: parent.parent._margin
                                            width: Math.min(implicitWidth, NorvaStyle.tooltipRestrictedWidth)
                                            text: dayRewardTooltip.text
                                            textFormat: Text.RichText
                                            wrapMode: Text.Wrap
                                            font: NorvaStyle.tooltipFont
                                            color: NorvaStyle.white5
                                        }
                                    }
                                }
                            }
                        }
                        NorvaText {
                            Layout.fillWidth: true
                            styleType: "Dialog"
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            visible: dayFrame.isNext && rewardWall.controller.isDailyRewardLocked
                            // Each rendering of the time (a clock reads as hours and minutes) after
                            // what it counts down to.
                            text: rewardWall.controller
                                  ? rewardWall.controller.dailyRewardTimeToUnlock.split("\u009c").map(function(time) {
                                      return time.indexOf(":") >= 0 ? qsTrId("rewardwall_day_unlocks_in_clock").arg(time)
                                                                    : qsTrId("rewardwall_day_unlocks_in").arg(time)
                                  }).join("\u009c")
                                  : ""
                        }
                        // How much of the day's wait is still left.
                        SlimProgressbar {
                            objectName: "dayUnlockBar"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 6
                            visible: dayFrame.isNext && rewardWall.controller.isDailyRewardLocked
                            progressbarPercent: rewardWall.controller
                                                ? rewardWall.controller.dailyRewardTimeToUnlockProgress * 100 : 0
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            Repeater {
                model: rewardWall.controller ? rewardWall.controller.restingAreaBonuses : []

                NorvaText {
                    objectName: "bonus_" + index
                    styleType: "Dialog"
                    color: modelData.isLockedByPremium || modelData.isLockedByRewardStreakLength ? NorvaStyle.red1 : NorvaStyle.green1
                    text: qsTrId("rewardwall_resting_area_bonus_level").arg(modelData.neededRewardStreakLength)
                    tooltipTextFormat: Text.StyledText
                    tooltipText: rewardWall.controller ? rewardWall.controller.restingBonusHoverText(index) : ""
                }
            }
        }

        NorvaText {
            objectName: "instantRewardAccess"
            styleType: "Dialog"
            text: qsTrId("rewardwall_instant_reward_access_caption")
                  .arg(rewardWall.controller ? rewardWall.controller.instantRewardAccessAmount : 0)
        }

        // The history in a place of its own height: a long one scrolls instead of growing the wall.
        NorvaText {
            styleType: "Dialog"
            font.bold: true
            text: qsTrId("rewardwall_history_caption")
        }
        NorvaScrollView {
            objectName: "historyView"
            Layout.fillWidth: true
            Layout.preferredHeight: 84

            Column {
                width: 600
                spacing: 2

                Repeater {
                    id: historyEntries
                    model: rewardWall.controller ? rewardWall.controller.history : []

                    NorvaText {
                        objectName: "historyEntry_" + index
                        width: parent.width
                        styleType: "Dialog"
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        // A change that customer support made says so after the entry.
                        text: qsTrId("rewardwall_history_entry").arg(modelData.timestamp).arg(modelData.description)
                              .arg(modelData.newRewardStreakLength)
                              + (modelData.changedBySupport ? " " + qsTrId("rewardwall_history_changed_by_support") : "")
                    }
                }
                NorvaText {
                    objectName: "historyEmpty"
                    width: parent.width
                    visible: historyEntries.count === 0
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                    text: qsTrId("rewardwall_history_empty")
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "getInstantRewardAccessButton"
                visible: rewardWall.controller !== null && !rewardWall.controller.isUsingRewardShrine
                text: qsTrId("rewardwall_get_instant_reward_access")
                onClicked: rewardWall.controller.getMoreInstantRewardAccessClicked()
            }
            NorvaButton {
                objectName: "premiumButton"
                visible: rewardWall.controller !== null && !rewardWall.controller.isPremium
                text: qsTrId("rewardwall_get_premium")
                onClicked: rewardWall.controller.getPremiumClicked()
            }
            NorvaButton {
                objectName: "historyButton"
                text: qsTrId("rewardwall_history")
                onClicked: rewardWall.controller.historyButtonClicked()
            }
            NorvaButton {
                objectName: "collectButton"
                enabled: rewardWall.controller !== null && !rewardWall.controller.isDailyRewardLocked
                text: qsTrId("rewardwall_collect")
                onClicked: rewardWall.collect()
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: rewardWall.cancel()
            }
        }
    }
}
