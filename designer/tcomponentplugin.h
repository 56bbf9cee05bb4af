#pragma once

#include <QIcon>
#include <QObject>
#include <QSize>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One component as Qt Designer offers it in its widget box: name, header,
// icon, tool tip, default size and whether it holds other widgets. Widgets
// it creates for Qt Designer's forms are marked as being designed; those it
// creates for a QUiLoader at run time are not, since only Qt Designer
// initialises the plugin with its form editor.
class TComponentPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    using TFactory = QWidget *(*)(QWidget *parent);

    struct TDescription {
        const char *ClassName;
        const char *ToolTip;
        QSize DefaultSize;
        bool Container;
        // String properties as Qt Designer should edit them.
        const char *PropertySpecifications;
        TFactory Create;
        // Properties a newly placed component starts with, where they differ
        // from the class's own defaults that existing forms rely on.
        const char *PlacedProperties = "";
    };

    TComponentPlugin(const TDescription &description, const QString &group, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;

private:
    // The name a new widget gets: the class name without its T.
    QString DefaultObjectName() const;

    TDescription FDescription;
    QString FGroup;
    bool FInitialized = false;
    bool FDesigning = false;
};
