#include "tboardloader.h"

#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tradiopanel.h"
#include "tsupportercomponent.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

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

const TComponentClass *Find(const QString &className)
{
    for (const TComponentClass &component : ComponentClasses)
        if (className == QLatin1String(component.Meta->className()))
            return &component;
    return nullptr;
}

} // namespace

TBoardLoader::TBoardLoader(QObject *parent)
    : QUiLoader(parent)
{
    clearPluginPaths();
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
