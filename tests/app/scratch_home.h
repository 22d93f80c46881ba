#pragma once

#include <QByteArray>
#include <QString>

// Points HOME (and the configuration folder under it) at a scratch folder for as long as it lives, so that
// the home folder and the documents folder the program falls back on are the test's own.
class ScratchHome {
  public:
    explicit ScratchHome(const QString& path);
    ~ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const QString& Path() const { return home; }
    // Where the PDF printer puts its files when the system has no printer.
    QString Documents() const;

  private:
    QString home;
    QByteArray savedHome;
    QByteArray savedConfigHome;
};
