// The splash screen: product, standard and version; a character key goes on
// to the chooser, a click on the margin outside the frame ends the program.
#pragma once

#include "screens/navigation/Screen.h"

class QFrame;
class QKeyEvent;

namespace korvalis {

class frmSplash : public Screen {
    Q_OBJECT
  public:
    explicit frmSplash(ScreenContext& context);

    // "Version major.minor.revision" of the program.
    static QString versionText();
    // A key that types a character: letters, digits, punctuation, space,
    // Enter, Esc, Backspace and Ctrl+letter; not arrows, function keys, Tab,
    // Delete or a modifier on its own.
    static bool producesCharacter(const QKeyEvent& event);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QFrame* frame_ = nullptr;
};

} // namespace korvalis
