pragma Singleton
import QtQuick

QtObject {
    function getQuorvanVersion() { return "0.0.0-test" }
}
