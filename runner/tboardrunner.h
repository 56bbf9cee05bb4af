#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class QWidget;
class TSetupSupporter;

// Runs a board made of a form alone, as the settings program runs its own:
// the form is checked and built with the component set, its references are
// resolved, the placed supporter (if any) is built and hooked to the
// application's idle event, the standard menus are added, and the main
// window becomes the application's main form. Closing it ends the program,
// also while popups and the supporter's windows are on screen.
class TBoardRunner : public QObject {
    Q_OBJECT
public:
    // Throws std::runtime_error naming the form file when it cannot run.
    explicit TBoardRunner(const QString &formPath);
    ~TBoardRunner() override;

    QWidget *MainWindow() const { return FWindow.get(); }
    TSetupSupporter *Supporter() const;
    // What the form holds that the runner passes over, one line each.
    const QStringList &Warnings() const { return FWarnings; }

    // Centred on the screen and then maximised, as the program opens.
    void Show();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Load(const QString &formPath);
    void RequirePhotographs(const QString &formPath) const;
    void BuildSupporter();

    std::unique_ptr<QWidget> FWindow;
    QPointer<TSetupSupporter> FSupporter;
    QStringList FWarnings;
};
