import QtQuick

// This Qt's QML tools lack the description of ListModel and ListElement.
// qmllint disable

// The cloud regions the real-time tab can ping for its "Amazon AWS" entry, in the order the
// region chooser lists them; row 0 is also the region taken when none is stored. A ListElement
// takes no bindings, so the addresses are literals here: the shipped program dials its own
// loopback stand-ins (127.0.2.1 to 127.0.2.10, in row order), never an outside host.
ListModel {
    id: model

    // The region whose address is exactly `endpoint`, or undefined.
    function find(endpoint) {
        for (let i = 0; i < count; ++i) {
            if (get(i).AWSEndpoint === endpoint)
                return get(i)
        }
        return undefined
    }

    ListElement { name: qsTr("US West"); flag: "US"; AWSServer: qsTr("N. California / us-west-1"); AWSEndpoint: "127.0.2.1"; continent: qsTr("NA") }
    ListElement { name: qsTr("US East"); flag: "US"; AWSServer: qsTr("N. Virginia / us-east-1"); AWSEndpoint: "127.0.2.2"; continent: qsTr("NA") }
    ListElement { name: qsTr("Europe West"); flag: "IE"; AWSServer: qsTr("Ireland / eu-west-1"); AWSEndpoint: "127.0.2.3"; continent: qsTr("EU") }
    ListElement { name: qsTr("Europe Central"); flag: "DE"; AWSServer: qsTr("Frankfurt / eu-central-1"); AWSEndpoint: "127.0.2.4"; continent: qsTr("EU") }
    ListElement { name: qsTr("Asia Pacific NE"); flag: "JP"; AWSServer: qsTr("Tokyo / ap-northeast-1"); AWSEndpoint: "127.0.2.5"; continent: qsTr("AS") }
    ListElement { name: qsTr("South America"); flag: "BR"; AWSServer: "São Paulo / sa-east-1"; AWSEndpoint: "127.0.2.6"; continent: qsTr("SA") }
    ListElement { name: qsTr("Africa"); flag: "ZA"; AWSServer: qsTr("Cape Town / af-south-1"); AWSEndpoint: "127.0.2.7"; continent: qsTr("AF") }
    ListElement { name: qsTr("Middle East"); flag: "BH"; AWSServer: qsTr("Bahrain / me-south-1"); AWSEndpoint: "127.0.2.8"; continent: qsTr("ME") }
    ListElement { name: qsTr("Asia Pacific S"); flag: "IN"; AWSServer: qsTr("Mumbai / ap-south-1"); AWSEndpoint: "127.0.2.9"; continent: qsTr("AS") }
    ListElement { name: qsTr("Asia Pacific SE"); flag: "AU"; AWSServer: qsTr("Sydney / ap-southeast-2"); AWSEndpoint: "127.0.2.10"; continent: qsTr("AS") }
}
