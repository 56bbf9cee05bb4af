#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tdesignmode.h"
#include "tformloading.h"
#include "tmainform.h"
#include "tradiopanel.h"

#include <QFile>
#include <QMetaProperty>
#include <QUiLoader>
#include <gtest/gtest.h>

// The program's form file, loaded at run time through QUiLoader with the
// built Qt Designer plugin, gives the main window that uic built from it.
namespace {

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

    TMainForm Built{false}; // also registers the photograph's resource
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
    // What code adds besides the form: the menus it fills in.
    QStringList formWidgets = built.keys();
    formWidgets.removeAll("File1");
    formWidgets.removeAll("Help1");
    EXPECT_EQ(loaded.keys(), formWidgets);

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
    EXPECT_EQ(image->First, Loaded->findChild<TBoardHighlight *>("ModeHighlight"));
    EXPECT_EQ(image->Menu, Loaded->findChild<QMenuBar *>("MainMenu1"));
    EXPECT_EQ(image->Picture().Width(), 600);
    for (TBoardHighlight *highlight : Loaded->findChildren<TBoardHighlight *>()) {
        ASSERT_NE(highlight->RadioPanel(), nullptr) << highlight->objectName().toStdString();
        EXPECT_EQ(highlight->RadioPanel()->window(), Loaded.get());
    }
    for (TRadioPanel *panel : Loaded->findChildren<TRadioPanel *>())
        EXPECT_FALSE(panel->isVisibleTo(Loaded.get())) << panel->objectName().toStdString();
}

} // namespace
