// Acts on a real modal dialog from within the event loop of the exec() that
// shows it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace korvalis::testing {

// Acts once on a dialog of type D as soon as one is visible, from within the
// event loop of the exec() that shows it, and closes it if the act left it
// open. When none shows in time the test fails and every dialog is closed,
// so that nothing waits for ever.
template <typename D> class OnDialog {
  public:
    explicit OnDialog(std::function<void(D*)> act) : act_(std::move(act)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
        clock_.start();
    }
    bool acted() const { return acted_; }

  private:
    void poll() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<D*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            timer_.stop();
            acted_ = true;
            act_(dialog);
            if (dialog->isVisible()) dialog->reject(); // an act cut short by a failed assertion
            return;
        }
        if (clock_.elapsed() < 30000) return;
        timer_.stop();
        ADD_FAILURE() << "no " << D::staticMetaObject.className() << " showed";
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
    }

    std::function<void(D*)> act_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool acted_ = false;
};

} // namespace korvalis::testing
