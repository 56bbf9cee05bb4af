#pragma once

#include "setupctrls_export.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAbstractButton;
class QEvent;
class QListWidget;
class QWidget;
class TApplication;
class TSetupSupporterPrivate;

// The non-visual component that gives a settings program its standard
// frame: the title line across the main window, the help window that opens
// by itself shortly after start, the technical-support window and, when the
// host supplies card texts, the installed-cards window with its menu
// command. Its 100 ms timer serves the first showing of the help window and
// the calibration cycle, in which the host reads a card's channels into the
// read-out lists of the registered calibration entries.
//
// The windows and the label belong to the main window, which destroys them
// with itself. Nothing is built before the first idle moment: the host hooks
// the application's idle event to ApplicationIdle.
class SETUPCTRLS_EXPORT TSetupSupporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString CompanyName READ CompanyName WRITE SetCompanyName)
    Q_PROPERTY(QString CardNameA READ CardNameA WRITE SetCardNameA)
    Q_PROPERTY(QString CardNameB READ CardNameB WRITE SetCardNameB)
    Q_PROPERTY(bool UseCardNameB READ UseCardNameB WRITE SetUseCardNameB)
    Q_PROPERTY(QString CallHow READ CallHow WRITE SetCallHow)
    Q_PROPERTY(bool MultiPort READ MultiPort WRITE SetMultiPort)
    Q_PROPERTY(quint8 Channels READ Channels WRITE SetChannels)
    Q_PROPERTY(bool ChangeButtons READ ChangeButtons WRITE SetChangeButtons)
    Q_PROPERTY(bool bSeries READ bSeries WRITE SetbSeries)
    Q_PROPERTY(QString HelpFile READ HelpFile WRITE SetHelpFile)
    Q_PROPERTY(int TimerPeriod READ TimerPeriod WRITE SetTimerPeriod)
    Q_PROPERTY(QString SupportText READ SupportText WRITE SetSupportText)
    Q_PROPERTY(QString TitleText READ TitleText WRITE SetTitleText)
    Q_PROPERTY(QString NotFoundText READ NotFoundText WRITE SetNotFoundText)
public:
    using TNotifyEvent = std::function<void(QObject *sender)>;
    using TPCIEvent = std::function<QString(QObject *sender, int cardIndex)>;
    using TCalibEvent = std::function<QString(QObject *sender, quint8 channel, bool &itsAllBad)>;

    static constexpr int MaxCalibEntries = 256;
    static constexpr int TimerPeriodMs = 100;

    explicit TSetupSupporter(QObject *owner = nullptr);
    ~TSetupSupporter() override;

    // The maker's name, the board's two names (CardNameB when UseCardNameB
    // is set) and how to call the maker; whether the board has several
    // ports, how many channels a calibration pass reads, whether stopping a
    // calibration gives the entries' buttons back as Start buttons, and
    // whether the board is named as a series.
    QString CompanyName() const;
    void SetCompanyName(const QString &value);
    QString CardNameA() const;
    void SetCardNameA(const QString &value);
    QString CardNameB() const;
    void SetCardNameB(const QString &value);
    bool UseCardNameB() const;
    void SetUseCardNameB(bool value);
    QString CallHow() const;
    void SetCallHow(const QString &value);
    bool MultiPort() const;
    void SetMultiPort(bool value);
    quint8 Channels() const;
    void SetChannels(quint8 value);
    bool ChangeButtons() const;
    void SetChangeButtons(bool value);
    bool bSeries() const;
    void SetbSeries(bool value);
    // An RTF document that the help window shows in place of the text
    // built from the names above; empty for that text. One that is not a
    // regular file or is larger than the limit is refused, with a warning.
    QString HelpFile() const;
    void SetHelpFile(const QString &value);
    static constexpr qint64 MaxHelpFileBytes = 2 * 1024 * 1024;
    // Milliseconds from the windows being built to the help window showing
    // by itself, and between two calibration passes; TimerPeriodMs at first.
    int TimerPeriod() const;
    void SetTimerPeriod(int value);
    // What the support window says, {CompanyName} and {CallHow} standing
    // for the names above; and the title line with the cards found and with
    // none, {Card} standing for the card's name (with " Series", or with
    // " Series Card" when none is found, while bSeries is set).
    QString SupportText() const;
    void SetSupportText(const QString &value);
    QString TitleText() const;
    void SetTitleText(const QString &value);
    QString NotFoundText() const;
    void SetNotFoundText(const QString &value);

    // The events, none assigned at first.
    const TNotifyEvent &OnBeginCalib() const;
    void SetOnBeginCalib(TNotifyEvent handler);
    const TPCIEvent &OnGetCardString() const;
    void SetOnGetCardString(TPCIEvent handler);
    const TCalibEvent &OnGetCalibString() const;
    void SetOnGetCalibString(TCalibEvent handler);
    // Kept for the host; the supporter never calls it.
    const TNotifyEvent &OnStopButtonClick() const;
    void SetOnStopButtonClick(TNotifyEvent handler);
    // Given to every entry's button when a calibration stops while
    // ChangeButtons is set.
    const TNotifyEvent &OnStartButtonClick() const;
    void SetOnStartButtonClick(TNotifyEvent handler);

    // CardNameB when UseCardNameB is set, else CardNameA.
    QString CardName() const;

    // The handler of the application's idle event: runs once, then builds
    // the windows.
    void ApplicationIdle(TApplication *sender, bool &done);
    void BuildWindows();
    // Show the help window and the technical-support window; before the
    // windows are built there is nothing to show, and nothing happens.
    void ShowHelp();
    void ShowTechSupport();

    // Calibration: the host registers its entries, then starts a cycle with
    // SetCalibrating(true). Throws std::length_error beyond MaxCalibEntries.
    int AddCalibEntry(QListWidget **readout, QAbstractButton **button, QWidget **hideControl);
    bool Calibrating() const;
    void SetCalibrating(bool value);
    void StopCalibration(QObject *sender);

private:
    // What tests and the component set's own parts reach behind the
    // d-pointer goes through the private class.
    friend class TSetupSupporterPrivate;

    const std::unique_ptr<TSetupSupporterPrivate> d;
};
