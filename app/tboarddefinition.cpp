#include "tboarddefinition.h"

#include "tboardimage.h"
#include "tmainform.h"

#include <QMenu>
#include <QMenuBar>

namespace {

struct TMenuItemRow {
    const char *Name;
    const char *Caption;
    void (TMainForm::*Handler)(QObject *);
};

struct TMenuRow {
    const char *Name;
    const char *Caption;
    std::initializer_list<TMenuItemRow> Items;
};

const TMenuRow MenuBarRows[] = {
    {"File1", "&File", {{"Exit2", "&Exit", &TMainForm::Exit2Click}}},
    {"Help1", "&Help",
     {{"Howtousethisprogram1", "H&ow to use this program", &TMainForm::Howtousethisprogram1Click},
      {"TechnicalSupport1", "&Technical Support", &TMainForm::TechnicalSupport1Click}}},
};

const char *const BoardPhotograph = ":/assets/board.jpg";

} // namespace

// The assets are linked into a static library, whose resources Qt does not
// register by itself.
static void RegisterBoardAssets()
{
    Q_INIT_RESOURCE(resources);
}

void TBoardDefinition::Load(TMainForm &form)
{
    RegisterBoardAssets();
    ApplyFrame(form);
    CreateMenuBar(form);
    CreatePicturePanel(form);
    ResolveReferences(form);
}

void TBoardDefinition::ApplyFrame(TMainForm &form)
{
    form.setObjectName("MainForm");
    form.setWindowTitle("Setup");
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    form.setFont(font);
    QPalette palette = form.ClientArea()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    form.ClientArea()->setPalette(palette);
    form.ClientArea()->setAutoFillBackground(true);
    form.resize(804, 671); // the design client size, before maximising
    form.move(194, 91);
}

void TBoardDefinition::CreateMenuBar(TMainForm &form)
{
    QMenuBar *bar = form.menuBar();
    bar->setObjectName("MainMenu1");
    for (const TMenuRow &row : MenuBarRows) {
        QMenu *menu = bar->addMenu(row.Caption);
        menu->setObjectName(row.Name);
        for (const TMenuItemRow &itemRow : row.Items) {
            QAction *item = menu->addAction(itemRow.Caption);
            item->setObjectName(itemRow.Name);
            QObject::connect(item, &QAction::triggered, &form,
                             [&form, item, handler = itemRow.Handler] { (form.*handler)(item); });
        }
    }
}

void TBoardDefinition::CreatePicturePanel(TMainForm &form)
{
    auto *image = new TBoardImage(form.ClientArea());
    image->setObjectName("BoardImage1");
    image->setGeometry(195, 133, 400, 400);
    image->SetAutoSize(false);
    image->setMaximumSize(400, 400);
    TPicture photograph;
    photograph.SetGraphic(TJpegImage::LoadFromFile(BoardPhotograph));
    image->SetPicture(photograph);
    image->SetStretch(true);
}

void TBoardDefinition::ResolveReferences(TMainForm &form)
{
    form.MainMenu1 = form.findChild<QMenuBar *>("MainMenu1");
    form.BoardImage1 = form.findChild<TBoardImage *>("BoardImage1");
    form.BoardImage1->Menu = form.MainMenu1;
}
