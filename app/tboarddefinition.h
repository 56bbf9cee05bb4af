#pragma once

class TMainForm;

// Makes the main window the KORVA-9 settings program. The board itself (the
// window frame, the picture panel with its photograph and circles, the
// option panels with their texts and controls) is the form mainform.ui,
// built by uic in file order, with references between components resolved
// by name once all of them exist. Here is only what a form file cannot
// hold: the window font in pixels and the window's place, the menu bar's
// entries, the setup supporter's settings and the binding of the handlers.
class TBoardDefinition {
public:
    static void Load(TMainForm &form);

private:
    static void ApplyFrame(TMainForm &form);
    static void CreateMenuEntries(TMainForm &form);
    static void CreateSupporter(TMainForm &form);
    static void BindHandlers(TMainForm &form);
};
