import QtQml
import quorvan

// The window's page stack as a screen reaches it by the id `pagesLoader`: each page it is asked
// to open goes into AppController's list of calls, in order with the others, and the last one's
// data stays to be read.
QtObject {
    property var lastData: null
    function navigate(pageSource, pageName, data, popLast) {
        lastData = data
        AppController.record("navigate:" + pageSource + ":" + pageName + ":" + data + ":" + popLast)
    }
}
