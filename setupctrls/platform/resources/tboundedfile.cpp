#include "tboundedfile_p.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int handle)
        : FHandle(handle)
    {
    }
    ~TDescriptor() { ::close(FHandle); }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int Handle() const { return FHandle; }

private:
    int FHandle;
};

QString SystemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The size of an open file that Open() has already held to its limit.
off_t MeasuredSize(int handle)
{
    struct stat status {};
    return ::fstat(handle, &status) == 0 ? status.st_size : 0;
}

bool IsResource(const QString &path)
{
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"));
}

} // namespace

QByteArray TBoundedFile::Read(const QString &path, qint64 limit)
{
    if (IsResource(path)) {
        QFile resource(path);
        OpenResource(resource, limit);
        // Read in one piece of its known size: readAll() would grow its
        // buffer past it.
        return resource.read(resource.size());
    }
    const TDescriptor file(Open(path, limit));
    QByteArray contents;
    contents.reserve(qsizetype(MeasuredSize(file.Handle())));
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(file.Handle(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Refuse(path, SystemReason());
        if (got == 0)
            return contents;
        // The file may have grown since it was measured.
        if (contents.size() + got > limit)
            Refuse(path, QStringLiteral("larger than %1 bytes").arg(limit));
        contents.append(chunk, got);
    }
}

void TBoundedFile::Check(const QString &path, qint64 limit)
{
    if (IsResource(path)) {
        QFile resource(path);
        OpenResource(resource, limit);
        return;
    }
    const TDescriptor file(Open(path, limit));
}

// A device or pipe is turned away before it is opened, since opening some
// devices acts on them; the kind is looked at again once open, in case the
// name was swapped in between.
int TBoundedFile::Open(const QString &path, qint64 limit)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named {};
    if (::stat(name.constData(), &named) != 0)
        Refuse(path, SystemReason());
    if (!S_ISREG(named.st_mode))
        Refuse(path, QStringLiteral("not a regular file"));
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        Refuse(path, SystemReason());
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        Refuse(path, QStringLiteral("not a regular file"));
    }
    if (status.st_size > limit) {
        ::close(handle);
        Refuse(path, QStringLiteral("larger than %1 bytes").arg(limit));
    }
    return handle;
}

// A compiled-in resource is neither a device nor a pipe: only its size
// needs looking at.
void TBoundedFile::OpenResource(QFile &resource, qint64 limit)
{
    if (!resource.open(QIODevice::ReadOnly))
        Refuse(resource.fileName(), resource.errorString());
    if (resource.size() > limit)
        Refuse(resource.fileName(), QStringLiteral("larger than %1 bytes").arg(limit));
}

TBoundedFile::TRefused::TRefused(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString())
    , Reason(reason)
{
}

void TBoundedFile::Refuse(const QString &path, const QString &reason)
{
    throw TRefused(path, reason);
}
