#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tdesignmode.h"
#include "tformloading.h"
#include "tradiopanel.h"
#include "ui_mainform.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QMainWindow>
#include <QMetaProperty>
#include <QUiLoader>
#include <gtest/gtest.h>

// The program's form file, loaded at run time through QUiLoader with the
// built Qt Designer plugin, gives the main window that uic builds from it.
namespace {

// The window as uic builds it from the form, its references resolved as a
// host resolves them. The photograph comes from the program's resources,
// linked in.
class TBuiltForm : public QMainWindow {
public:
    TBuiltForm()
    {
        Form.setupUi(this);
        TFormLoading::Finish(this);
    }

    Ui::MainForm Form;
};

class MainFormFile : public testing::Test {
protected:
    void SetUp() override
    {
        QUiLoader loader;
        loader.setLanguageChangeEnabled(false);
        loader.addPluginPath(QStringLiteral(SETUPCTRLS_PLUGIN_DIR));
        QFile file(QStringLiteral(MAINFORM_UI_FILE));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Loaded.reset(loader.load(&file));
        ASSERT_NE(Loaded, nullptr) << loader.errorString().toStdString();
        TFormLoading::Finish(Loaded.get());
    }

    // Every named widget of the window's client area, by name.
    static QMap<QString, QWidget *> NamedWidgets(QWidget *form)
    {
        QMap<QString, QWidget *> widgets;
        for (QWidget *widget : form->findChildren<QWidget *>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
                widgets.insert(widget->objectName(), widget);
        return widgets;
    }

    TBuiltForm Built;
    std::unique_ptr<QWidget> Loaded;
};

// The properties a class adds to QWidget's, where values can be compared.
QStringList ComparableOwnProperties(const QMetaObject *meta)
{
    QStringList names;
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.metaType().isEqualityComparable())
            names.append(QString::fromLatin1(property.name()));
    }
    return names;
}

TEST_F(MainFormFile, GivesTheWidgetsNamesClassesPlacesAndValuesOfTheBuiltWindow)
{
    const QMap<QString, QWidget *> built = NamedWidgets(&Built);
    const QMap<QString, QWidget *> loaded = NamedWidgets(Loaded.get());
    EXPECT_EQ(loaded.keys(), built.keys());

    struct TRow {
        const char *Class;
        int Count;
    };
    const TRow rows[] = {{"TBoardImage", 1}, {"TBoardHighlight", 9}, {"TRadioPanel", 9},
                         {"TTwoJumper", 12}, {"TThreeJumper", 1},   {"QComboBox", 2},
                         {"QCheckBox", 1},   {"QLabel", 7}};
    for (const TRow &row : rows) {
        int count = 0;
        for (QWidget *widget : loaded)
            count += QString(widget->metaObject()->className()) == row.Class;
        EXPECT_EQ(count, row.Count) << row.Class;
    }

    for (auto it = built.begin(); it != built.end(); ++it) {
        QWidget *expected = it.value();
        QWidget *actual = loaded.value(it.key());
        if (!actual)
            continue;
        const std::string name = it.key().toStdString();
        ASSERT_STREQ(actual->metaObject()->className(), expected->metaObject()->className()) << name;
        EXPECT_EQ(actual->parentWidget()->objectName(), expected->parentWidget()->objectName()) << name;
        EXPECT_EQ(actual->geometry(), expected->geometry()) << name;
        EXPECT_EQ(actual->maximumSize(), expected->maximumSize()) << name;
        for (const QString &property : ComparableOwnProperties(expected->metaObject())) {
            const QByteArray key = property.toLatin1();
            EXPECT_EQ(actual->property(key), expected->property(key)) << name << "." << key.data();
        }
    }
    EXPECT_EQ(Loaded->windowTitle(), Built.windowTitle());
    // The form stores the client area's size; the program adds the menu bar.
    EXPECT_EQ(Loaded->size(), QSize(804, 671));
}

TEST_F(MainFormFile, LoadedAtRunTimeTheComponentsAreNotDesignedAndTheirReferencesResolve)
{
    auto *image = Loaded->findChild<TBoardImage *>("BoardImage1");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(TDesignMode::IsDesigning(image));
    EXPECT_EQ(image->First(), Loaded->findChild<TBoardHighlight *>("ModeHighlight"));
    EXPECT_EQ(image->Menu(), Loaded->findChild<QMenuBar *>("MainMenu1"));
    EXPECT_EQ(image->Picture().Width(), 2400);
    for (TBoardHighlight *highlight : Loaded->findChildren<TBoardHighlight *>()) {
        ASSERT_NE(highlight->RadioPanel(), nullptr) << highlight->objectName().toStdString();
        EXPECT_EQ(highlight->RadioPanel()->window(), Loaded.get());
    }
    for (TRadioPanel *panel : Loaded->findChildren<TRadioPanel *>())
        EXPECT_FALSE(panel->isVisibleTo(Loaded.get())) << panel->objectName().toStdString();
}

// Loads a form with the plugin, as a host does at run time.
std::unique_ptr<QWidget> LoadForm(const QByteArray &contents)
{
    QUiLoader loader;
    loader.setLanguageChangeEnabled(false);
    loader.addPluginPath(QStringLiteral(SETUPCTRLS_PLUGIN_DIR));
    QBuffer buffer;
    buffer.setData(contents);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> form(loader.load(&buffer));
    if (form)
        TFormLoading::Finish(form.get());
    return form;
}

QByteArray FormFile()
{
    QFile file(QStringLiteral(MAINFORM_UI_FILE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a window built from a form shows: every named widget's class,
// parent, place and own property values.
std::string Snapshot(QWidget *form)
{
    QStringList lines{QStringLiteral("window %1x%2").arg(form->width()).arg(form->height())};
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        const QRect g = widget->geometry();
        QString line = QStringLiteral("%1 %2 in %3 at %4,%5 %6x%7")
                           .arg(widget->metaObject()->className(), widget->objectName(),
                                widget->parentWidget()->objectName())
                           .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        for (const QString &property : ComparableOwnProperties(widget->metaObject()))
            line += ' ' + property + '=' + widget->property(property.toLatin1()).toString();
        lines.append(line);
    }
    return lines.join('\n').toStdString();
}

// The form as a form designer writes it: the properties of every widget in
// declaration order, QWidget's before the class's own. Properties named in
// `dropped` are left out of the picture panel.
QByteArray InDeclarationOrder(const QByteArray &contents, const QWidget *built, const QStringList &dropped)
{
    QDomDocument document;
    document.setContent(contents);
    const QDomNodeList widgets = document.elementsByTagName(QStringLiteral("widget"));
    for (int i = 0; i < widgets.size(); ++i) {
        QDomElement widget = widgets.at(i).toElement();
        const QString name = widget.attribute(QStringLiteral("name"));
        const QWidget *match = name == built->objectName() ? built : built->findChild<QWidget *>(name);
        if (!match)
            return {};
        QList<QDomElement> properties;
        for (QDomElement p = widget.firstChildElement(QStringLiteral("property")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("property")))
            properties.append(p);
        const auto declared = [match](const QDomElement &property) {
            return match->metaObject()->indexOfProperty(property.attribute(QStringLiteral("name")).toLatin1());
        };
        std::stable_sort(properties.begin(), properties.end(),
                         [&](const QDomElement &a, const QDomElement &b) { return declared(a) < declared(b); });
        for (QDomElement &property : properties) {
            widget.removeChild(property);
            const bool drop = name == "BoardImage1" && dropped.contains(property.attribute(QStringLiteral("name")));
            if (!drop)
                widget.insertBefore(property, widget.firstChildElement(QStringLiteral("widget")));
        }
    }
    return document.toByteArray();
}

class MainFormOrder : public testing::TestWithParam<QStringList> {};

// A form saved by a form designer loads as the form as written. The picture
// panel's AutoSize then comes after its Picture; without a largest size to
// catch the picture's size, the panel still keeps the size the form gave.
TEST_P(MainFormOrder, FormInDeclarationOrderLoadsTheSame)
{
    const QByteArray original = FormFile();
    const std::unique_ptr<QWidget> expected = LoadForm(original);
    ASSERT_NE(expected, nullptr);
    const QByteArray saved = InDeclarationOrder(original, expected.get(), GetParam());
    ASSERT_NE(saved, original);
    ASSERT_LT(saved.indexOf("\"Picture\""), saved.indexOf("\"AutoSize\""));
    const std::unique_ptr<QWidget> actual = LoadForm(saved);
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->findChild<TBoardImage *>("BoardImage1")->size(), QSize(400, 400));
    EXPECT_EQ(Snapshot(actual.get()), Snapshot(expected.get()));
}

INSTANTIATE_TEST_SUITE_P(LargestSize, MainFormOrder, testing::Values(QStringList(), QStringList{"maximumSize"}));

} // namespace
