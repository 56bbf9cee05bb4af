#include "tboardimage.h"
#include "tdesignmode.h"
#include "tradiopanel.h"
#include "tsupportercomponent.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QPluginLoader>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gtest/gtest.h>

// The Qt Designer plugin as Qt Designer and QUiLoader load it from the
// build tree.
namespace {

class DesignerPlugin : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Loader = new QPluginLoader(QStringLiteral(SETUPCTRLS_PLUGIN_FILE));
        Collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(Loader->instance());
        ASSERT_NE(Collection, nullptr) << Loader->errorString().toStdString();
    }

    static QDesignerCustomWidgetInterface *Component(const QString &name)
    {
        for (QDesignerCustomWidgetInterface *component : Collection->customWidgets())
            if (component->name() == name)
                return component;
        return nullptr;
    }

    static inline QPluginLoader *Loader = nullptr;
    static inline QDesignerCustomWidgetCollectionInterface *Collection = nullptr;
};

TEST_F(DesignerPlugin, OffersTheComponentsInOneGroup)
{
    struct TRow {
        QString Name;
        bool Container;
        QSize DefaultSize;
    };
    const TRow rows[] = {
        {"TBoardImage", true, {105, 105}},  {"TBoardHighlight", false, {65, 65}},
        {"TRadioPanel", true, {194, 100}},  {"TTwoJumper", false, {34, 18}},
        {"TThreeJumper", false, {43, 18}},  {"TSupporterComponent", false, {28, 28}},
    };
    const QList<QDesignerCustomWidgetInterface *> components = Collection->customWidgets();
    ASSERT_EQ(components.size(), std::size(rows));
    for (int i = 0; i < components.size(); ++i) {
        const TRow &row = rows[i];
        QDesignerCustomWidgetInterface *component = components[i];
        EXPECT_EQ(component->name(), row.Name);
        EXPECT_EQ(component->group().toStdString(), "Board Setup Components") << row.Name.toStdString();
        EXPECT_EQ(component->includeFile(), row.Name.toLower() + ".h");
        EXPECT_EQ(component->isContainer(), row.Container) << row.Name.toStdString();
        EXPECT_FALSE(component->toolTip().isEmpty());
        EXPECT_FALSE(component->icon().pixmap(22, 22).isNull()) << row.Name.toStdString();

        QDomDocument dom;
        ASSERT_TRUE(dom.setContent(component->domXml())) << row.Name.toStdString();
        const QDomElement widget = dom.documentElement().firstChildElement("widget");
        EXPECT_EQ(widget.attribute("class"), row.Name);
        EXPECT_EQ(widget.attribute("name"), row.Name.mid(1));
        const QDomElement rect = widget.firstChildElement("property").firstChildElement("rect");
        EXPECT_EQ(rect.firstChildElement("width").text().toInt(), row.DefaultSize.width());
        EXPECT_EQ(rect.firstChildElement("height").text().toInt(), row.DefaultSize.height());
        const QDomElement custom = dom.documentElement().firstChildElement("customwidgets").firstChildElement("customwidget");
        EXPECT_EQ(custom.firstChildElement("class").text(), row.Name);
        EXPECT_EQ(custom.firstChildElement("extends").text(), "QWidget");
    }
}

// A supporter newly placed says "VELTA-4 Settings Program", not "VELTA-4
// Series Settings Program"; a form that stores no bSeries (the program's
// own) keeps the class's default.
TEST_F(DesignerPlugin, ANewlyPlacedSupporterIsForOneCard)
{
    for (QDesignerCustomWidgetInterface *component : Collection->customWidgets()) {
        QDomDocument dom;
        ASSERT_TRUE(dom.setContent(component->domXml()));
        QStringList placed;
        const QDomElement widget = dom.documentElement().firstChildElement("widget");
        for (QDomElement property = widget.firstChildElement("property"); !property.isNull();
             property = property.nextSiblingElement("property"))
            placed.append(property.attribute("name") + "=" + property.text());
        const QStringList expected = component->name() == "TSupporterComponent"
            ? QStringList{"geometry=002828", "bSeries=false"}
            : QStringList{placed.value(0)};
        EXPECT_EQ(placed, expected) << component->name().toStdString();
    }
    EXPECT_TRUE(TSupporterComponent().bSeries());
}

// A text a user reads is saved for translation (lupdate collects it from
// the form); a name, a file or entry numbers are not, and uic sets them in
// file order, before the texts.
TEST_F(DesignerPlugin, TextsAreTranslatableAndNamesAreNot)
{
    const QStringList translatable{"Title", "Lines", "Caption", "LeftPairName", "RightPairName",
                                   "CallHow", "SupportText", "TitleText", "NotFoundText"};
    for (QDesignerCustomWidgetInterface *component : Collection->customWidgets()) {
        QDomDocument dom;
        ASSERT_TRUE(dom.setContent(component->domXml()));
        const QDomNodeList stringProperties = dom.elementsByTagName("stringpropertyspecification");
        EXPECT_GT(stringProperties.size(), 0) << component->name().toStdString();
        for (int i = 0; i < stringProperties.size(); ++i) {
            const QDomElement property = stringProperties.at(i).toElement();
            const QString name = property.attribute("name");
            EXPECT_EQ(property.attribute("notr"), translatable.contains(name) ? "" : "true")
                << component->name().toStdString() << "." << name.toStdString();
        }
    }
}

// Qt Designer initialises its plugins with its form editor before it
// creates widgets; a QUiLoader at run time does not. Inside Qt Designer,
// only widgets in a form window being edited are designed: a preview of the
// form, built from the same plugin outside any form window, runs as at run
// time, its panels hidden. (Widgets in a form window are checked in Qt
// Designer itself, by the real-window cases.)
TEST_F(DesignerPlugin, OnlyWidgetsOfAFormBeingEditedAreDesigned)
{
    QWidget form;
    QWidget *running = Component("TBoardImage")->createWidget(&form);
    EXPECT_NE(qobject_cast<TBoardImage *>(running), nullptr);
    EXPECT_FALSE(TDesignMode::IsDesigning(running));

    QDesignerFormEditorInterface core;
    QWidget preview;
    for (QDesignerCustomWidgetInterface *component : Collection->customWidgets()) {
        component->initialize(&core);
        EXPECT_TRUE(component->isInitialized());
        QWidget *previewed = component->createWidget(&preview);
        EXPECT_EQ(previewed->metaObject()->className(), component->name());
        EXPECT_FALSE(TDesignMode::IsDesigning(previewed)) << component->name().toStdString();
    }
    // Hidden as a form file leaves them, and never a window of their own.
    for (const char *hiddenAtRunTime : {"TRadioPanel", "TSupporterComponent"}) {
        QWidget *component = Component(hiddenAtRunTime)->createWidget(&preview);
        std::unique_ptr<QWidget> defaults(Component(hiddenAtRunTime)->createWidget(nullptr));
        QCoreApplication::processEvents(); // where Qt Designer's forms are finished
        EXPECT_FALSE(component->isVisibleTo(&preview)) << hiddenAtRunTime;
        EXPECT_FALSE(defaults->isVisible()) << hiddenAtRunTime;
    }
}

} // namespace
