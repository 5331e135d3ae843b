import QtQuick 2.12

Item {
    notAProperty: 1
}
