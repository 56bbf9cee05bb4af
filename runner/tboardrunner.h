#pragma once

#include "tfinding.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QTranslator;
class QWidget;
class TBoardFormFile;
class TBoardLoader;
class TSetupSupporter;

// Runs a board made of a form alone, as the settings program runs its own:
// the form is checked and built with the component set, its references are
// resolved and the built board is checked (TBoardCheck), the placed supporter (if any) is built and hooked to the
// application's idle event, the standard menus are added, and the main
// window becomes the application's main form. Closing it ends the program,
// also while popups and the supporter's windows are on screen.
class TBoardRunner : public QObject {
    Q_OBJECT
public:
    // Throws TFormRejected, with every finding, when the form has an error.
    explicit TBoardRunner(const QString &formPath);
    ~TBoardRunner() override;

    QWidget *MainWindow() const { return FWindow.get(); }
    TSetupSupporter *Supporter() const;
    // The warnings about the form, each with the file and line.
    const QList<TFinding> &Findings() const { return FFindings; }
    // The same as "FILE:LINE: warning: ..." lines.
    QStringList Warnings() const;

    // Centred on the screen and then maximised, as the program opens.
    void Show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InstallFormTranslation(const QString &formPath);
    void Load(const TBoardFormFile &form, TBoardLoader &loader, const QString &formPath);
    void RequirePhotographs(const QString &formPath) const;
    void BuildSupporter();

    // Declared first, so that the window, translated by it, goes before it.
    std::unique_ptr<QTranslator> FFormTranslation;
    std::unique_ptr<QWidget> FWindow;
    QPointer<TSetupSupporter> FSupporter;
    QList<TFinding> FFindings;
};
