import QtQuick
import QtQuick.Layouts
import quorvan
import "Addresses.js" as Addresses

// A connection's public IPv6 line, the same on the card and in the priority pop-up. Its words come
// from the host, which translates them in its own context.
RowLayout {
    id: line

    required property var entry
    required property string label
    // The note for a connection that has no public IPv6 because it only speaks IPv4.
    required property string onlyIpv4Text

    spacing: Theme.spaceTight

    FieldLabel { text: line.label }
    AddressText {
        objectName: "publicIpv6Text"
        value: line.entry && line.entry.publicIPv6 ? String(line.entry.publicIPv6) : ""
        missingText: Addresses.publicIPv6Missing(line.entry, line.onlyIpv4Text)
    }
}
