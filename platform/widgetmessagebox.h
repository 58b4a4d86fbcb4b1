#pragma once

#include "messagebox.h"

#include <memory>

namespace platform {

// The message box of a normal run: a QMessageBox, shown only on the thread of a widgets
// application and on a screen someone looks at (Closed otherwise). Lives in the part of the
// platform layer that links Qt Widgets, which only the program links.
std::shared_ptr<MessageBox> makeWidgetMessageBox();
// Makes it the default backing of MessageBox; the program entry calls it once, before the
// first box.
void useWidgetMessageBoxes();

} // namespace platform
