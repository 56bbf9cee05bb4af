#pragma once

#include "setupctrls_export.h"
#include "tanchorset.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class TRadioPanelPrivate;
class TTwoJumper;

// The container of what a highlight's popup shows about one place on the
// board: description lines and, for jumper blocks, jumper drawings with
// their lists. It waits hidden on the main window until its highlight first
// opens a popup, then moves into that popup for good.
//
// Every form built from a form file starts it hidden, as the constructor
// leaves it; a form designer shows it for editing. Forms set properties
// through the Qt-style setters, as uic generates them.
//
// List names a drop-down list on the panel that its jumpers follow (see
// TListJumperLink); a form stores it as the list's object name, which
// Loaded() resolves once the whole form exists.
//
// Option names the command-line option that picks the list's entry
// ("mode" gives --mode), OptionValues its values as comma-separated keys,
// one per entry in order ("rs232,rs422"); without Option the list has no
// option.
class SETUPCTRLS_EXPORT TRadioPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ IsRadioEnabled WRITE setRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE setLines)
    Q_PROPERTY(int MemoHeight READ MemoHeightValue WRITE setMemoHeight)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(QString List READ ListName WRITE setList)
    Q_PROPERTY(QString Option READ Option WRITE setOption)
    Q_PROPERTY(QString OptionValues READ OptionValues WRITE setOptionValues)
public:
    explicit TRadioPanel(QWidget *parent = nullptr);
    ~TRadioPanel() override;

    // Set once the panel sits in its popup window; never cleared.
    bool InPopup() const;
    void SetInPopup();

    const QStringList &Lines() const;
    void SetLines(const QStringList &value);

    TAnchorSet FinalAnchors() const;
    void SetFinalAnchors(TAnchorSet value);

    // The fill colour: the button face unless the definition sets another.
    QColor Color() const;
    void SetColor(const QColor &value);

    // The panel's two-pin jumpers act as a radio group.
    bool IsRadioEnabled() const;
    void setRadioEnabled(bool value);
    void setLines(const QStringList &value) { SetLines(value); }
    // The height of the description above the panel in its popup.
    int MemoHeightValue() const;
    void setMemoHeight(int value);
    void setColor(const QColor &value) { SetColor(value); }

    const QString &Option() const;
    void setOption(const QString &value);
    const QString &OptionValues() const;
    void setOptionValues(const QString &value);
    // The keys of OptionValues, blanks around each dropped.
    QStringList OptionKeys() const;

    // Closes `jumper` and opens every other two-pin jumper on the panel.
    void SelectJumper(TTwoJumper *jumper);

    const QString &ListName() const;
    void setList(const QString &name);
    // Links the named list to the panel's jumpers; while designed nothing is
    // linked, so that the form keeps the states it stores.
    Q_INVOKABLE void Loaded();
    // Ends an edit of List typed while designed; gives "List" when the typed
    // name was refused.
    Q_INVOKABLE QStringList FinishReferenceEdits();

signals:
    // A radio selection changed at least one jumper; `selected` is the
    // jumper that was selected.
    void radioChanged(TTwoJumper *selected);
    // The popup window that holds the panel became, or stopped being, the
    // active window.
    void activated();
    void deactivated();

private:
    const std::unique_ptr<TRadioPanelPrivate> d;
};
