#pragma once

#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tboardimage.h"
#include "testpictures.h"
#include "tpopupform_p.h"
#include "tradiopanel.h"

#include <QCursor>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

// A small board: a main window with the menu bar "&File", "&Help", a picture
// panel with a uniform grey photograph, and whatever highlights and option
// panels a test adds. The window stands in the lower right of the 800 x 800
// offscreen screen and the popups open in the upper left, so that the
// pointer can tell them apart (offscreen picks windows in creation order).
class THighlightFixture {
public:
    static constexpr QRect ImagePlace{10, 10, 200, 150};

    THighlightFixture()
    {
        Host.setObjectName("HostForm");
        Bar = Host.menuBar();
        Bar->addMenu("&File")->setObjectName("File1");
        Bar->addMenu("&Help")->setObjectName("Help1");
        Client = new QWidget(&Host);
        Host.setCentralWidget(Client);
        Image = new TBoardImage(Client);
        Image->setObjectName("BoardImage1");
        Image->setCenterOnForm(false);
        Image->SetPicture(SolidPicture(ImagePlace.width(), ImagePlace.height()));
        Image->move(ImagePlace.topLeft());
        Image->SetMenu(Bar);
        Host.resize(380, 300);
        Host.move(400, 480);
    }

    TBoardHighlight *AddHighlight(const QString &title, THighlightType type, const QRect &place,
                                  TRadioPanel *panel = nullptr)
    {
        auto *highlight = new TBoardHighlight(Image);
        highlight->SetTitle(title);
        highlight->SetHighlightType(type);
        highlight->setGeometry(place);
        highlight->SetRadioPanel(panel);
        highlight->show(); // children added to a shown window start hidden
        return highlight;
    }

    TRadioPanel *AddPanel(const QString &name, const QRect &place, int memoHeight = 58,
                          const QStringList &lines = {})
    {
        auto *panel = new TRadioPanel(Client);
        panel->setObjectName(name);
        panel->setGeometry(place);
        panel->setMemoHeight(memoHeight);
        panel->SetLines(lines);
        return panel;
    }

    // The first paint of the picture builds the looks and the menu entries.
    void Paint() { Image->grab(); }

    void ShowAndPaint()
    {
        Host.show();
        Host.activateWindow();
        if (!QTest::qWaitForWindowActive(&Host))
            ADD_FAILURE() << "host window never became active";
        Paint();
    }

    QStringList TopCaptions() const
    {
        QStringList captions;
        for (const QAction *entry : Bar->actions())
            captions << entry->text();
        return captions;
    }

    QMenu *Menu(const QString &caption) const
    {
        for (QAction *entry : Bar->actions())
            if (entry->text() == caption)
                return entry->menu();
        return nullptr;
    }

    QStringList EntryNames(const QString &caption) const
    {
        QStringList names;
        if (const QMenu *menu = Menu(caption))
            for (const QAction *entry : menu->actions())
                names << entry->objectName();
        return names;
    }

    static void PointAt(const QWidget *widget, QPoint local)
    {
        QCursor::setPos(widget->mapToGlobal(local));
    }
    static void PointAtCentre(const QWidget *widget) { PointAt(widget, widget->rect().center()); }
    // Somewhere no window covers.
    static void PointAtNothing() { QCursor::setPos(790, 300); }

    static bool IsOpen(const TBoardHighlight *highlight)
    {
        return TBoardHighlightPrivate::Of(*highlight).Popup()
            && TBoardHighlightPrivate::Of(*highlight).Popup()->isVisible();
    }

    QMainWindow Host;
    QMenuBar *Bar = nullptr;
    QWidget *Client = nullptr;
    TBoardImage *Image = nullptr;
};
