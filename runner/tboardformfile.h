#pragma once

#include "tfinding.h"
#include "tformlines.h"

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <memory>

class QDomElement;
class TBoardLoader;

// A board form as the runner takes it: read, checked and with the files it
// names made absolute against its own folder, so that it runs from any
// working directory. What is wrong is found, not thrown: each finding
// names the file and the line of the element or property at fault.
// Errors: a file that cannot be read, malformed XML, a class the loader
// does not know, a reference to a name the form lacks or to a component of
// the wrong kind, a value that a component's enumeration lacks, a named
// file that cannot be read, a photograph that is no readable JPEG. A
// property that a component does not have is a warning: the loader passes
// it over. Reading stops at the first error that leaves no form to check.
class TBoardFormFile {
public:
    TBoardFormFile(const QString &path, const TBoardLoader &loader);

    // The form as the loader should read it.
    QByteArray Contents() const { return FDocument.toByteArray(); }
    const QList<TFinding> &Findings() const { return FFindings; }
    bool HasErrors() const;
    // The finding, about a component of the built form, with this file and
    // the line of the component or its property.
    TFinding Located(TFinding finding) const;

private:
    bool Read();
    void CheckClasses(const TBoardLoader &loader);
    void CheckReferences();
    void CheckProperties();
    void CheckValue(const QMetaObject *meta, const QDomElement &widget, const QDomElement &property);
    void ResolvePaths();
    void CheckPhotograph(const QDomElement &widget, const QDomElement &property, const QString &file);
    QString Resolved(const QString &path) const;

    void Add(TFinding::TSeverity severity, const QString &message, int line = 0);
    void Add(TFinding::TSeverity severity, const QDomElement &widget, const QDomElement &property,
             const QString &message);

    QString FPath;
    QDir FFolder;
    QDomDocument FDocument;
    std::unique_ptr<TFormLines> FLines;
    QList<TFinding> FFindings;
};
