#pragma once

#include "setupctrls_export.h"
#include "tsetupsupporter.h"

#include <QString>
#include <QWidget>
#include <memory>

class TSupporterComponentPrivate;

// The setup supporter as a form holds it: a component placed on the main
// window that carries the supporter's settings (the maker's and the board's
// names, how to call the maker, the help file, the timer period). The
// supporter itself is no widget, so a form designer could not place it;
// this one is, and shows as a small marked box while the form is designed.
// At run time it is hidden and takes no room: once the whole form exists,
// Loaded() builds the supporter from these settings, and a host hooks the
// application's idle event to it as for a supporter made in code.
//
// The defaults are the supporter's own. A relative help file is taken as
// the form's loader gives it; a board runner makes it absolute first.
class SETUPCTRLS_EXPORT TSupporterComponent : public QWidget {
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
    static constexpr int DesignSide = 28;

    explicit TSupporterComponent(QWidget *parent = nullptr);
    ~TSupporterComponent() override;

    // The supporter's settings (see TSetupSupporter), each starting at the
    // supporter's own initial value.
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
    QString HelpFile() const;
    void SetHelpFile(const QString &value);
    int TimerPeriod() const;
    void SetTimerPeriod(int value);
    QString SupportText() const;
    void SetSupportText(const QString &value);
    QString TitleText() const;
    void SetTitleText(const QString &value);
    QString NotFoundText() const;
    void SetNotFoundText(const QString &value);

    // The supporter built by Loaded(), named after this component; null
    // before that and while the form is designed.
    TSetupSupporter *Supporter() const;
    Q_INVOKABLE void Loaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<TSupporterComponentPrivate> d;
};
