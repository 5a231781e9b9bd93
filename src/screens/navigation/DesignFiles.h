// Design files from the screens: the finished calculation saved where the
// user chooses, and a saved one opened again through the steps of its road.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korvalis {

class Navigator;
struct ScreenContext;

// Asks where to save the finished calculation (a name without ".korvalis"
// gets it) and writes the file whole; a file that cannot be written is named
// in a warning and whatever stood there before stays. Cancelling does nothing.
void saveDesign(QWidget* parent, ScreenContext& context);

// Asks which design file to open; an empty text when the user cancels.
QString chooseDesignToOpen(QWidget* parent, ScreenContext& context);

// Reads the file and takes its entries through the steps of its road. Done:
// the calculation becomes the file's, for the results screen to show, and
// true comes back with `warning` set to what a changed catalogue
// or results that differ from the saved summary call for (empty when
// nothing), to be shown once the results are. A bad file or a refused entry
// is told with its message and the calculation stays as it was.
bool openDesign(ScreenContext& context, const QString& path, QString& warning);

// Shows openDesign's warning, if it has one.
void showOpeningWarning(ScreenContext& context, const QString& warning);

// The program's start with its command line (the program's name first): a
// design file named after it is opened and its results shown; a file that
// cannot be opened is told, then the splash screen shows as at any start, and
// so it does without a file.
void startProgram(Navigator& navigator, const QStringList& arguments);

} // namespace korvalis
