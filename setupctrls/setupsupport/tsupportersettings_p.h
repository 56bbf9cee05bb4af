#pragma once

#include "tsetupsupporter.h"
#include "ttechform_p.h"

#include <QString>
#include <QtGlobal>

// The settings a setup supporter is given, kept behind the d-pointers of
// both the supporter and the placeable component that carries them on a
// form, so that the two start alike and one copy hands them over. The
// initial values are the supporter's own.
struct TSupporterSettings {
    QString CompanyName;
    QString CardNameA;
    QString CardNameB;
    bool UseCardNameB = false;
    QString CallHow;
    bool MultiPort = false;
    quint8 Channels = 8;
    bool ChangeButtons = true;
    bool bSeries = true;
    QString HelpFile;
    int TimerPeriod = TSetupSupporter::TimerPeriodMs;
    QString SupportText = TTechForm::DefaultSupportText();
    QString TitleText = QStringLiteral("{Card} Settings Program");
    QString NotFoundText = QStringLiteral("No {Card} Found");
};

// Every setting as (the type it is read as, the type it is written as, its
// name): both classes publish each one with a getter named as its property
// and a setter Set<Name>, defined from this one list.
#define SETUPCTRLS_SUPPORTER_SETTINGS(X)                                                                               \
    X(QString, const QString &, CompanyName)                                                                           \
    X(QString, const QString &, CardNameA)                                                                             \
    X(QString, const QString &, CardNameB)                                                                             \
    X(bool, bool, UseCardNameB)                                                                                        \
    X(QString, const QString &, CallHow)                                                                               \
    X(bool, bool, MultiPort)                                                                                           \
    X(quint8, quint8, Channels)                                                                                        \
    X(bool, bool, ChangeButtons)                                                                                       \
    X(bool, bool, bSeries)                                                                                             \
    X(QString, const QString &, HelpFile)                                                                              \
    X(int, int, TimerPeriod)                                                                                           \
    X(QString, const QString &, SupportText)                                                                           \
    X(QString, const QString &, TitleText)                                                                             \
    X(QString, const QString &, NotFoundText)

// The getter and setter of one setting of `Class`, whose d-pointer holds
// the settings as FSettings.
#define SETUPCTRLS_SUPPORTER_SETTING_ACCESSORS(Class, Type, Param, Name)                                               \
    Type Class::Name() const { return d->FSettings.Name; }                                                             \
    void Class::Set##Name(Param value) { d->FSettings.Name = value; }
