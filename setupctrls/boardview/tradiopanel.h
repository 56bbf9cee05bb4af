#pragma once

#include "tanchors.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class TTwoJumper;

// The container of what a highlight's popup shows about one place on the
// board: description lines and, for jumper blocks, jumper drawings with
// their lists. It waits hidden on the main window until its highlight first
// opens a popup, then moves into that popup for good.
//
// Every form built from a form file starts it hidden, as the constructor
// leaves it; a form designer shows it for editing. Forms set properties
// through the Qt-style setters, as uic generates them.
class TRadioPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ IsRadioEnabled WRITE setRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE setLines)
    Q_PROPERTY(int MemoHeight READ MemoHeightValue WRITE setMemoHeight)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    using TNotifyEvent = std::function<void(QObject *sender)>;
    using TRadioPanelChangeEvent = std::function<void(QObject *sender)>;

    explicit TRadioPanel(QWidget *parent = nullptr);

    bool RadioEnabled = false;
    TRadioPanelChangeEvent OnRadioChange;
    int MemoHeight = 58;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // Set once the panel sits in its popup window; never cleared.
    bool FInPopup = false;

    const QStringList &Lines() const { return FLines; }
    void SetLines(const QStringList &value) { FLines = value; }

    TAnchorSet FinalAnchors() const { return FFinalAnchors; }
    void SetFinalAnchors(TAnchorSet value);

    // The fill colour: the button face unless the definition sets another.
    QColor Color() const;
    void SetColor(const QColor &value);

    bool IsRadioEnabled() const { return RadioEnabled; }
    void setRadioEnabled(bool value) { RadioEnabled = value; }
    void setLines(const QStringList &value) { SetLines(value); }
    int MemoHeightValue() const { return MemoHeight; }
    void setMemoHeight(int value) { MemoHeight = value; }
    void setColor(const QColor &value) { SetColor(value); }

    // Closes `jumper` and opens every other two-pin jumper on the panel.
    void SelectJumper(TTwoJumper *jumper);

private:
    QStringList FLines;
    TAnchorSet FFinalAnchors = akLeft | akTop;
};
