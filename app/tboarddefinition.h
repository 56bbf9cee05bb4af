#pragma once

class QWidget;
class TMainForm;

// Everything that makes the program a settings program for the KORVA-9
// board: the window frame, the menu bar, the picture panel with its
// photograph, the highlight circles, the option panels with their texts and
// controls, and the setup supporter's settings. Components are created in
// table order, each one's settings are applied in row order, and references
// between components are resolved by name once all of them exist.
class TBoardDefinition {
public:
    static void Load(TMainForm &form);

private:
    static void ApplyFrame(TMainForm &form);
    static void CreateMenuBar(TMainForm &form);
    static void CreatePicturePanel(TMainForm &form);
    static void CreateHighlights(TMainForm &form);
    static void CreateOptionPanels(TMainForm &form);
    static void CreatePanelControls(TMainForm &form);
    static void CreateSupporter(TMainForm &form);
    static void ResolveReferences(TMainForm &form);
    static void BindHandlers(TMainForm &form);
};
