#pragma once

#include "ttypedreference_p.h"

#include <QPointer>
#include <QString>

class TBoardHighlight;
class TRadioPanel;

// A highlight's RadioPanel: the option panel its popup shows. A form stores
// it as the panel's object name, resolved once the whole form exists. One
// panel belongs to one highlight and its twins: a form designer reports a
// refused assignment and offers to give the panel to the twins too; at run
// time the refusal is silent and nothing is asked.
class THighlightPanelReference {
public:
    explicit THighlightPanelReference(TBoardHighlight *highlight);

    TRadioPanel *Panel() const { return FPanel; }
    // Refused when another highlight, not a twin, has the panel.
    void Set(TRadioPanel *panel);
    // Stores the panel as it is, as a twin that follows is given it.
    void Link(TRadioPanel *panel) { FPanel = panel; }

    // The name as the property reads: the typed text while it is edited.
    QString Name() const;
    void SetName(const QString &name);
    void Loaded();
    bool IsLoaded() const { return FLoaded; }
    // Ends an edit typed while designed; false when the name was refused
    // and the property reads as before the edit.
    bool FinishEdit();

private:
    void ReportTaken(const TRadioPanel *panel, const TBoardHighlight *owner) const;
    void OfferTwins(TRadioPanel *panel);

    TBoardHighlight *const FHighlight;
    QPointer<TRadioPanel> FPanel;
    QString FName;
    TTypedReference FTyped;
    bool FLoaded = false;
};
