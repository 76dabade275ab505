#pragma once
// Answers the modal windows a test opens: a modal loop blocks the test until
// something closes it, so the answer is set up before the window shows.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace modalanswers {

// Runs `act` on the next modal window of type W once it shows. Each call
// has its own timer, so a dialog opened from another one is answered too.
template <class W> void whenModal(std::function<void(W *)> act) {
  auto *timer = new QTimer(qApp);
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto *w = qobject_cast<W *>(QApplication::activeModalWidget());
    if (!w) return;
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start();
}

// Answers the next message box with `button`, keeping its text.
inline void answerNextBox(QString *text, QMessageBox::StandardButton button = QMessageBox::Ok) {
  whenModal<QMessageBox>([text, button](QMessageBox *box) {
    *text = box->text();
    if (QAbstractButton *b = box->button(button))
      b->click();
    else
      box->accept();
  });
}

// Answers the modal window open 50 ms from now: a message box is accepted
// (its text kept), any other window gets `act`.
inline void answerNextModal(std::function<void(QWidget *)> act, QString *message = nullptr) {
  QTimer::singleShot(50, [act, message] {
    QWidget *w = QApplication::activeModalWidget();
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
      if (message) *message = box->text();
      box->accept();
    } else if (w) {
      act(w);
    }
  });
}

// Answers every modal window that opens while it lives: message boxes are
// recorded and closed (with `boxAnswer` when it is set, else accepted),
// other dialogs go to `onDialog` (or are rejected). With `Once`, a handler
// answers one dialog and is then dropped.
struct ModalWatcher {
  enum Handling { EveryDialog, Once };
  QStringList messages;
  QMessageBox::StandardButton boxAnswer = QMessageBox::NoButton;
  std::function<void(QDialog *)> onDialog;
  QTimer timer;
  explicit ModalWatcher(Handling handling = EveryDialog) {
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [this, handling] {
      QWidget *w = QApplication::activeModalWidget();
      if (auto *box = qobject_cast<QMessageBox *>(w)) {
        messages << box->text();
        if (QAbstractButton *b = box->button(boxAnswer))
          b->click();
        else
          box->accept();
      } else if (auto *dialog = qobject_cast<QDialog *>(w)) {
        auto handler = handling == Once ? std::exchange(onDialog, nullptr) : onDialog;
        if (handler)
          handler(dialog);
        else
          dialog->reject();
      }
    });
    timer.start();
  }
};

} // namespace modalanswers
