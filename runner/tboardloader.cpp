#include "tboardloader.h"

#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tradiopanel.h"
#include "tsupportercomponent.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QCoreApplication>

namespace {

struct TComponentClass {
    const QMetaObject *Meta;
    QWidget *(*Create)(QWidget *parent);
};

template <typename T>
QWidget *Create(QWidget *parent)
{
    return new T(parent);
}

const TComponentClass ComponentClasses[] = {
    {&TBoardImage::staticMetaObject, &Create<TBoardImage>},
    {&TBoardHighlight::staticMetaObject, &Create<TBoardHighlight>},
    {&TRadioPanel::staticMetaObject, &Create<TRadioPanel>},
    {&TTwoJumper::staticMetaObject, &Create<TTwoJumper>},
    {&TThreeJumper::staticMetaObject, &Create<TThreeJumper>},
    {&TSupporterComponent::staticMetaObject, &Create<TSupporterComponent>},
};

// Qt's library paths, emptied for as long as it lives.
class TWithoutLibraryPaths {
public:
    TWithoutLibraryPaths()
        : FPaths(QCoreApplication::libraryPaths())
    {
        QCoreApplication::setLibraryPaths({});
    }
    ~TWithoutLibraryPaths() { QCoreApplication::setLibraryPaths(FPaths); }
    TWithoutLibraryPaths(const TWithoutLibraryPaths &) = delete;
    TWithoutLibraryPaths &operator=(const TWithoutLibraryPaths &) = delete;

    QObject *Pass(QObject *object) const { return object; }

private:
    QStringList FPaths;
};

const TComponentClass *Find(const QString &className)
{
    for (const TComponentClass &component : ComponentClasses)
        if (className == QLatin1String(component.Meta->className()))
            return &component;
    return nullptr;
}

} // namespace

// QUiLoader loads every Qt Designer plugin under Qt's library paths while it
// is made, and Qt's own pull in Qt Quick: the paths are empty until it
// exists, so that the runner starts as fast and as small as a program.
TBoardLoader::TBoardLoader(QObject *parent)
    : QUiLoader(TWithoutLibraryPaths().Pass(parent))
{
    setLanguageChangeEnabled(false);
    FQtWidgets = availableWidgets();
    // Qt Designer's horizontal and vertical lines: frames that the loader
    // makes under a class name of their own.
    FQtWidgets.append(QStringLiteral("Line"));
}

const QMetaObject *TBoardLoader::ComponentClass(const QString &className)
{
    const TComponentClass *component = Find(className);
    return component ? component->Meta : nullptr;
}

bool TBoardLoader::Knows(const QString &className) const
{
    return Find(className) || FQtWidgets.contains(className);
}

QWidget *TBoardLoader::createWidget(const QString &className, QWidget *parent, const QString &name)
{
    const TComponentClass *component = Find(className);
    if (!component)
        return QUiLoader::createWidget(className, parent, name);
    QWidget *widget = component->Create(parent);
    widget->setObjectName(name);
    return widget;
}
