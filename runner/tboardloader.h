#pragma once

#include <QUiLoader>

// Builds a board form at run time: the component set's classes are made
// here directly, Qt's own widgets by QUiLoader. No Qt Designer plugin is
// searched for, so a form runs the same whether or not one is installed,
// and a class that is neither Qt's nor the component set's is unknown.
class TBoardLoader : public QUiLoader {
    Q_OBJECT
public:
    explicit TBoardLoader(QObject *parent = nullptr);

    // The component class of that name, or null for any other class.
    static const QMetaObject *ComponentClass(const QString &className);
    // Whether the loader can make a widget of that class.
    bool Knows(const QString &className) const;

    QWidget *createWidget(const QString &className, QWidget *parent = nullptr,
                          const QString &name = QString()) override;

private:
    QStringList FQtWidgets;
};
