#include "trtfreader_p.h"

#include <QGuiApplication>
#include <QStringDecoder>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

// Feeds arbitrary bytes to the RTF reader the way the help window does: into
// a text document that is then laid out. Input that is valid UTF-8 is read
// as such; anything else as Latin-1, so every byte value reaches the reader.

namespace {

QString Decoded(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run: libFuzzer never returns from its loop.
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTextDocument document;
    TRtfReader::Read(Decoded(data, size), &document);
    // Wrapped at about the help window's width, as the user would see it.
    document.setTextWidth(400);
    document.size();
    return 0;
}
