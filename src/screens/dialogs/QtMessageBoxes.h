// The real message boxes: modal QMessageBox windows.
#pragma once

#include "screens/dialogs/MessageBoxes.h"

namespace korvalis {

class QtMessageBoxes : public MessageBoxes {
  public:
    void show(const Message& message) override;
    bool ask(const Message& question) override;
    Answer askOrCancel(const Message& question) override;
};

} // namespace korvalis
