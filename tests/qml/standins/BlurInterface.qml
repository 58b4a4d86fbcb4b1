pragma Singleton
import QtQuick

QtObject {
    signal displayBlur(string initialStatusText, string initialStatusProgress)
    signal hideBlur()
    signal updateProgress(string newStatusProgress, bool isFinished)
}
