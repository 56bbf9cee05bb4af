#pragma once

#include "setupctrls_export.h"
#include "tsetupsupporter.h"

#include <QPointer>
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
    Q_PROPERTY(QString CompanyName MEMBER CompanyName)
    Q_PROPERTY(QString CardNameA MEMBER CardNameA)
    Q_PROPERTY(QString CardNameB MEMBER CardNameB)
    Q_PROPERTY(bool UseCardNameB MEMBER UseCardNameB)
    Q_PROPERTY(QString CallHow MEMBER CallHow)
    Q_PROPERTY(bool MultiPort MEMBER MultiPort)
    Q_PROPERTY(quint8 Channels MEMBER Channels)
    Q_PROPERTY(bool ChangeButtons MEMBER ChangeButtons)
    Q_PROPERTY(bool bSeries MEMBER bSeries)
    Q_PROPERTY(QString HelpFile MEMBER HelpFile)
    Q_PROPERTY(int TimerPeriod MEMBER TimerPeriod)
    Q_PROPERTY(QString SupportText MEMBER SupportText)
    Q_PROPERTY(QString TitleText MEMBER TitleText)
    Q_PROPERTY(QString NotFoundText MEMBER NotFoundText)
public:
    static constexpr int DesignSide = 28;

    explicit TSupporterComponent(QWidget *parent = nullptr);
    ~TSupporterComponent() override;

    // Each starts at the supporter's own initial value.
    QString CompanyName;
    QString CardNameA;
    QString CardNameB;
    bool UseCardNameB{};
    QString CallHow;
    bool MultiPort{};
    quint8 Channels{};
    bool ChangeButtons{};
    bool bSeries{};
    QString HelpFile;
    int TimerPeriod{};
    QString SupportText;
    QString TitleText;
    QString NotFoundText;

    // The supporter built by Loaded(), named after this component; null
    // before that and while the form is designed.
    TSetupSupporter *Supporter() const;
    Q_INVOKABLE void Loaded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const std::unique_ptr<TSupporterComponentPrivate> d;
};
