#include "tcomponentplugin.h"

#include "tdesignmode.h"
#include "tformloading.h"
#include "tjumperframe.h"
#include "treferenceedits.h"

#include <QDir>
#include <QWidget>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerPropertyEditorInterface>

namespace {

QDesignerFormEditorInterface *Core = nullptr;

// Widgets of a form being edited sit in its form window; a preview of the
// form does not, and runs as at run time.
bool InEditedForm(const QWidget *widget)
{
    return QDesignerFormWindowInterface::findFormWindow(const_cast<QWidget *>(widget)) != nullptr;
}

// A preview shows the form that is being edited.
QString FormFolderOf(const QWidget *widget)
{
    QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(const_cast<QWidget *>(widget));
    if (!form && Core && Core->formWindowManager())
        form = Core->formWindowManager()->activeFormWindow();
    return form && !form->fileName().isEmpty() ? form->absoluteDir().path() : QString();
}

} // namespace

TComponentPlugin::TComponentPlugin(const TDescription &description, const QString &group,
                                   QObject *parent)
    : QObject(parent)
    , FDescription(description)
    , FGroup(group)
{
}

QString TComponentPlugin::name() const
{
    return QString::fromLatin1(FDescription.ClassName);
}

QString TComponentPlugin::group() const
{
    return FGroup;
}

QString TComponentPlugin::toolTip() const
{
    return QString::fromUtf8(FDescription.ToolTip);
}

QString TComponentPlugin::whatsThis() const
{
    return toolTip();
}

QString TComponentPlugin::includeFile() const
{
    return name().toLower() + QStringLiteral(".h");
}

QIcon TComponentPlugin::icon() const
{
    return QIcon(QStringLiteral(":/setupctrls/designer/") + name().toLower() + QStringLiteral(".png"));
}

bool TComponentPlugin::isContainer() const
{
    return FDescription.Container;
}

QString TComponentPlugin::DefaultObjectName() const
{
    return name().mid(1);
}

// The widget box item: the default size and the properties a newly placed
// component starts with, and how its string properties are edited. Texts
// a user reads (titles, lines, captions) are saved for translation; names
// of components and files, entry numbers and the like are not, so that
// uic applies them in file order, before the texts.
QString TComponentPlugin::domXml() const
{
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"%1\" name=\"%2\">\n"
               "  <property name=\"geometry\">\n"
               "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
               "  </property>\n"
               "%6"
               " </widget>\n"
               " <customwidgets>\n"
               "  <customwidget>\n"
               "   <class>%1</class>\n"
               "   <extends>QWidget</extends>\n"
               "   <propertyspecifications>%5</propertyspecifications>\n"
               "  </customwidget>\n"
               " </customwidgets>\n"
               "</ui>\n")
        .arg(name(), DefaultObjectName())
        .arg(FDescription.DefaultSize.width())
        .arg(FDescription.DefaultSize.height())
        .arg(QString::fromLatin1(FDescription.PropertySpecifications),
             QString::fromLatin1(FDescription.PlacedProperties));
}

namespace {

// A jumper turned between the horizontal and the vertical pair takes its
// size exchanged by itself: the property editor is told, so that it shows
// the size the form saves.
void ShowSwappedSize(TJumperFrame *jumper)
{
    QDesignerPropertyEditorInterface *editor = Core ? Core->propertyEditor() : nullptr;
    if (editor && editor->object() == jumper)
        editor->setPropertyValue(QStringLiteral("geometry"), jumper->geometry(), true);
    if (QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(jumper))
        form->setDirty(true);
}

} // namespace

QWidget *TComponentPlugin::createWidget(QWidget *parent)
{
    QWidget *widget = FDescription.Create(parent);
    if (FDesigning) {
        TDesignMode::Mark(widget);
        // Qt Designer tells its components nothing when a form is loaded:
        // references by name are resolved when its event loop next runs,
        // after the whole form has been built.
        TFormLoading::FinishLater(widget);
        if (auto *jumper = qobject_cast<TJumperFrame *>(widget))
            QObject::connect(jumper, &TJumperFrame::sizeSwapped, jumper, [jumper] { ShowSwappedSize(jumper); });
    }
    return widget;
}

bool TComponentPlugin::isInitialized() const
{
    return FInitialized;
}

void TComponentPlugin::initialize(QDesignerFormEditorInterface *core)
{
    if (FInitialized)
        return;
    FInitialized = true;
    FDesigning = core != nullptr;
    if (FDesigning && Core != core) {
        Core = core;
        QObject::connect(core, &QObject::destroyed, [] { Core = nullptr; });
        new TReferenceEdits(core);
        TDesignMode::SetEditedCheck(&InEditedForm);
        TDesignMode::SetFolderLookup(&FormFolderOf);
    }
}
