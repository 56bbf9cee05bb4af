#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

class QFile;

// Reads a file that came with a board, such as its photograph or help text,
// without trusting it: only a regular file (or a compiled-in resource) is
// read, it is opened without blocking so that a pipe with no writer cannot
// hang the reader, and a file larger than the limit is refused before any
// of it is read. Each refusal throws TRefused, whose message names the file
// and the reason.
class TBoundedFile {
public:
    class TRefused : public std::runtime_error {
    public:
        TRefused(const QString &path, const QString &reason);
        const QString Reason;
    };

    static QByteArray Read(const QString &path, qint64 limit);
    // Throws as Read() does, without reading the contents.
    static void Check(const QString &path, qint64 limit);

private:
    static int Open(const QString &path, qint64 limit);
    static void OpenResource(QFile &resource, qint64 limit);
    [[noreturn]] static void Refuse(const QString &path, const QString &reason);
};
