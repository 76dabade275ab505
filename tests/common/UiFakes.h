#pragma once
// Stand-ins for the desktop services the board window is given, for tests
// that need neither a wallpaper nor a launch.

#include "DesktopBackground.h"
#include "Launcher.h"
#include "TrayIcon.h"

#include <QStringList>

class NoBackground : public corkle::DesktopBackground {
public:
  QString wallpaper() override { return {}; }
  bool tiled() override { return false; }
};

class NoLauncher : public corkle::Launcher {
public:
  bool open(const QString &, const QStringList &, const QString &) override { return true; }
  bool openDocument(const QString &) override { return true; }
  bool startProgram(const QString &, const QStringList &) override { return true; }
};

#include "Clipboard.h"

// A clipboard the test fills: text, a bitmap, metafile bytes.
class FakeClipboard : public corkle::Clipboard {
public:
  QString textData;
  bool textHeld = false;
  QImage imageData;
  QByteArray metafileData;
  QString metafileType;
  void putText(const QString &t) {
    textData = t;
    textHeld = true;
  }
  bool hasText() const override { return textHeld; }
  QString text() const override { return textData; }
  bool hasImage() const override { return !imageData.isNull(); }
  QImage image() const override { return imageData; }
  QByteArray metafile(QString *type) const override {
    if (type && !metafileData.isEmpty()) *type = metafileType;
    return metafileData;
  }
  void setText(const QString &t) override { putText(t); }
  Formats formats;
  QStringList files;
  QByteArray data(const QString &mimeType) const override {
    for (const auto &[type, bytes] : formats)
      if (type == mimeType) return bytes;
    return {};
  }
  QStringList localFiles() const override { return files; }
  void setFormats(const Formats &f) override {
    formats = f;
    textHeld = false;
    imageData = QImage();
    metafileData.clear();
  }
  void setImage(const QImage &image, const Formats &alongside) override {
    setFormats(alongside);
    imageData = image;
    for (const auto &[type, bytes] : alongside)
      if (type == QLatin1String("image/x-emf") || type == QLatin1String("image/x-wmf")) {
        metafileData = bytes;
        metafileType = type.endsWith(QLatin1String("emf")) ? QStringLiteral("EMF") : QStringLiteral("WMF");
      }
  }
};

// A notification area the test clicks itself.
class FakeTrayIcon : public corkle::TrayIcon {
public:
  explicit FakeTrayIcon(bool available) : m_available(available) {}
  bool isAvailable() const override { return m_available; }
  void show(const QIcon &, const QString &tip) override {
    shown = true;
    this->tip = tip;
  }
  void hide() override { shown = false; }
  void setMenu(QMenu *menu) override { m_menu = menu; }
  QMenu *menu() const override { return m_menu; }
  void doubleClick() { Q_EMIT toggleRequested(); }
  void point() { Q_EMIT pointedAt(); }

  bool shown = false;
  QString tip;

private:
  bool m_available;
  QMenu *m_menu = nullptr;
};

// Keeps every launch instead of starting anything: a link's file (open),
// a document for the desktop's handler, a program started by name.
class RecordingLauncher : public corkle::Launcher {
public:
  struct Launch {
    QString file;
    QStringList arguments;
    QString directory;
  };
  QList<Launch> launches;
  QStringList documents;
  QList<Launch> programs;
  bool fails = false; // every call answers that nothing could be started
  bool open(const QString &file, const QStringList &arguments, const QString &directory) override {
    launches.append({file, arguments, directory});
    return !fails;
  }
  bool openDocument(const QString &path) override {
    documents << path;
    return !fails;
  }
  bool startProgram(const QString &program, const QStringList &arguments) override {
    programs.append({program, arguments, QString()});
    return !fails;
  }
  // The desktop's handler ended without opening the file.
  void handlerFails(const QString &file) { reportFailure(file); }
};
