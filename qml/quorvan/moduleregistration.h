#pragma once

// Registers the C++ singletons of the QML module "quorvan" 1.0 and the module itself. Qt's
// QML type system calls it when an engine first imports "quorvan"; nothing else should.
// Ask qmlTypeId("quorvan", ...) only after that import: asking first creates an empty module
// entry, which the import then takes as already registered.
void qml_register_types_quorvan();
