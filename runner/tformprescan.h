#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// A board form read once as a stream before anything is built of it, so
// that a form from a download cannot take the runner's memory, processor
// or life: its size, its depth, the number of its widgets and items, its
// geometry, font sizes and list lengths are bounded, its layouts must be
// ones the loader makes, its connections must pass TConnectionPolicy, and
// the files Qt reads for it must be regular files of bounded size. A form
// path that is a pipe or a device is refused unopened. Each fault throws
// std::runtime_error as "FILE:LINE: error: what".
class TFormPrescan {
public:
    static constexpr qint64 MaxFormBytes = 4 * 1024 * 1024;
    static constexpr int MaxElementDepth = 128;
    static constexpr int MaxWidgetDepth = 32;
    static constexpr int MaxWidgets = 2000;
    static constexpr int MaxItems = 1000;       // items of one list, strings of one list
    static constexpr int MaxCoordinate = 8192;  // a position, either way from the parent
    static constexpr int MaxSide = 4096;        // a width or height
    static constexpr int MaxPointSize = 144;
    static constexpr int MaxTextLength = 65536;
    static constexpr qint64 MaxLinkedFileBytes = 16 * 1024 * 1024;

    // Reads and checks the form; gives its contents. `layouts` are the
    // layout classes the loader makes.
    static QByteArray Read(const QString &path, const QStringList &layouts);

private:
    TFormPrescan(const QString &path, const QStringList &layouts);

    void Scan(const QByteArray &contents);
    void Start();
    void End();
    void CheckNumber(const QString &element, const QString &text);
    void CheckFiles(const QString &element, const QString &text);
    void CheckConnection();
    int Count(int &counter, int limit, const QString &what);
    [[noreturn]] void Fail(const QString &message) const;

    struct TOpen {
        QString Name;
        int Items = 0;
    };

    QString FPath;
    QDir FFolder;
    QStringList FLayouts;
    QXmlStreamReader FReader;
    QList<TOpen> FOpen;
    QStringList FProperties; // the property each open <property> names
    QString FText;
    int FWidgetDepth = 0;
    int FWidgets = 0;
    QString FSignal;
    QString FSlot;
    qint64 FSlotLine = 0;
};
