import QtQuick
import quorvan

// Games are enabled, but none of them has opened a connection yet.
ConnectionsEmptyState {
    iconSource: "\ue099"
    placeholderHeight: -1
}
