#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

// The files that Qt itself reads for a form's properties: a label's
// pixmap, a window icon, a text browser's source, the url() of a style
// sheet and the pictures of rich text. Each would be opened by Qt without
// a question, a pipe with no writer hanging the board and a device read to
// its end; the form pre-scan checks them as the components check theirs.
class TLinkedFiles {
public:
    // The files an element's text names, as Qt would open them: `element`
    // is the value's tag, `property` the property it belongs to, and
    // `folder` the form's folder, which Qt takes a pixmap's or an icon's
    // relative path from.
    static QStringList In(const QString &element, const QString &property, const QString &text,
                          const QDir &folder);

private:
    static QStringList StyleSheetUrls(const QString &text);
    static QStringList PictureSources(const QString &text);
    static QString Local(const QString &reference, const QDir &folder);
};
