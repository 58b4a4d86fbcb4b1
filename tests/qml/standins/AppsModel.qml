import QtQuick

// Stand-in of the games list's sorting proxy: its roles and sort settings; the sorting itself
// is the C++ model's.
ListModel {
    enum Roles { Id = 257, Name = 258, Category = 259, Tags = 260, Icon = 261, CreatedAt = 262, Enabled = 263,
                 GamePing = 264 }

    property int sortRole: 0
    property bool sortAscending: true
}
