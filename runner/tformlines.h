#pragma once

#include <QByteArray>
#include <QHash>
#include <QPair>
#include <QString>

// Where the components of a form file and their properties lie in it, by
// line, so that a finding about a component points an editor at it. A name
// that occurs twice is found at its first place.
class TFormLines {
public:
    explicit TFormLines(const QByteArray &contents);

    // The line of the component's element, or of its property when one is
    // given and the form sets it; 0 for a name the form lacks.
    int Of(const QString &object, const QString &property = QString()) const;

private:
    QHash<QString, int> FObjects;
    QHash<QPair<QString, QString>, int> FProperties;
};
