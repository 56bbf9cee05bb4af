#pragma once

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QString>
#include <QStringList>

class QDomElement;
class TBoardLoader;

// A board form as the runner takes it: read, checked and with the files it
// names made absolute against its own folder, so that it runs from any
// working directory. Each fault throws std::runtime_error with a message
// that begins with the file's name and, for a fault inside it, the line:
// a file that cannot be read, malformed XML, a class the loader does not
// know, a reference to a name the form lacks, a named file that cannot be
// read. A property that a component does not have is only a warning: the
// loader passes it over.
class TBoardFormFile {
public:
    TBoardFormFile(const QString &path, const TBoardLoader &loader);

    // The form as the loader should read it.
    QByteArray Contents() const { return FDocument.toByteArray(); }
    const QStringList &Warnings() const { return FWarnings; }

private:
    void Read(const TBoardLoader &loader);
    void CheckClasses(const TBoardLoader &loader) const;
    void CheckReferences() const;
    void CheckProperties();
    void ResolvePaths();
    QString Resolved(const QString &path) const;

    [[noreturn]] void Fail(const QString &message) const;
    [[noreturn]] void Fail(const QDomElement &where, const QString &message) const;
    QString Where(const QDomElement &element) const;

    QString FPath;
    QDir FFolder;
    QDomDocument FDocument;
    QStringList FWarnings;
};
