<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TBoardCommandLine</name>
    <message>
        <source>
Qt options:
  -platform &lt;name&gt;          The platform to show the window on (xcb, wayland,
                            offscreen).
  -display &lt;display&gt;        The X display to show the window on.
  -style &lt;style&gt;            The widget style.
  -stylesheet &lt;file&gt;        A style sheet for every window.
  -reverse                  Lays the windows out from right to left.
</source>
        <translation>
Qt-Optionen:
  -platform &lt;name&gt;          Die Plattform, auf der das Fenster erscheint (xcb,
                            wayland, offscreen).
  -display &lt;display&gt;        Der X-Bildschirm, auf dem das Fenster erscheint.
  -style &lt;style&gt;            Der Stil der Bedienelemente.
  -stylesheet &lt;file&gt;        Ein Stylesheet für alle Fenster.
  -reverse                  Ordnet die Fenster von rechts nach links an.
</translation>
    </message>
    <message>
        <source>The board&apos;s form, as Qt Designer saves it; the board&apos;s own options follow it.</source>
        <translation>Das Formular der Karte, wie Qt Designer es speichert; die Optionen der Karte folgen ihm.</translation>
    </message>
    <message>
        <source>Write the fitting sheet for these settings to FILE as PDF and exit; - writes it to standard output.</source>
        <translation>Das Bestückungsblatt für diese Einstellungen als PDF in DATEI schreiben und beenden; - schreibt es in die Standardausgabe.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Print each setting and its values, then exit.</source>
        <translation>Jede Einstellung mit ihren Werten ausgeben, dann beenden.</translation>
    </message>
    <message>
        <source>Shows how to fit the jumpers of the %1 board. Settings given here are chosen as if picked in the window; --sheet and --list-settings show no window.</source>
        <translation>Zeigt, wie die Jumper der Karte %1 zu stecken sind. Hier angegebene Einstellungen werden gewählt, als wären sie im Fenster ausgewählt; --sheet und --list-settings zeigen kein Fenster.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Shows a board made of a form built with the board setup components. The board&apos;s own options (one per settings list) are listed by FORM.ui --help.</source>
        <translation>Zeigt eine Karte aus einem Formular, das mit den Komponenten zur Karteneinrichtung gebaut ist. Die Optionen der Karte (eine je Einstellungsliste) nennt FORM.ui --help.</translation>
    </message>
    <message>
        <source>
Try --help for the options.</source>
        <translation>
Die Optionen nennt --help.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt ein Wert.</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>--sheet - and --list-settings would both write to standard output; give the sheet a file name</source>
        <translation>--sheet - und --list-settings würden beide in die Standardausgabe schreiben; geben Sie dem Blatt einen Dateinamen</translation>
    </message>
    <message>
        <source>no display to show the window on; --sheet and --list-settings work without one</source>
        <translation>kein Bildschirm für das Fenster; --sheet und --list-settings arbeiten ohne</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben schlug fehl</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>unknown value %1 for --%2; valid values: %3</source>
        <translation>unbekannter Wert %1 für --%2; gültige Werte: %3</translation>
    </message>
    <message>
        <source>%1: %2the list entry&apos;s text.</source>
        <translation>%1: %2der Text des Listeneintrags.</translation>
    </message>
    <message>
        <source>VALUE</source>
        <translation>WERT</translation>
    </message>
    <message>
        <source>Check the form without showing it: print each mistake as FILE:LINE: error|warning: ..., then exit; the exit code is 1 when there is an error.</source>
        <translation>Das Formular prüfen, ohne es zu zeigen: jeden Fehler als DATEI:ZEILE: error|warning: ... ausgeben, dann beenden; der Rückgabewert ist 1, wenn ein Fehler dabei ist.</translation>
    </message>
</context>
<context>
    <name>TBoardZoom</name>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Vergrößerung %1 %</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>TFittingSheet</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Lay the board as in the photograph: component side up, the %1 at the top.</source>
        <translation>Legen Sie die Karte wie auf dem Foto: Bestückungsseite oben, %1 am oberen Rand.</translation>
    </message>
    <message>
        <source>: fitted</source>
        <translation>: gesteckt</translation>
    </message>
    <message>
        <source>: open</source>
        <translation>: offen</translation>
    </message>
    <message>
        <source>Leave all three pins open: no jumper.</source>
        <translation>Alle drei Stifte offen lassen: kein Jumper.</translation>
    </message>
    <message>
        <source>%1: bridge pins 2 and 3.</source>
        <translation>%1: Stifte 2 und 3 überbrücken.</translation>
    </message>
    <message>
        <source>%1: bridge pins 1 and 2.</source>
        <translation>%1: Stifte 1 und 2 überbrücken.</translation>
    </message>
    <message>
        <source>lower two pins</source>
        <translation>untere zwei Stifte</translation>
    </message>
    <message>
        <source>right two pins</source>
        <translation>rechte zwei Stifte</translation>
    </message>
    <message>
        <source>upper two pins</source>
        <translation>obere zwei Stifte</translation>
    </message>
    <message>
        <source>left two pins</source>
        <translation>linke zwei Stifte</translation>
    </message>
    <message>
        <source>Bridge %1.</source>
        <translation>%1 überbrücken.</translation>
    </message>
    <message>
        <source>Bridge %1 (the %2).</source>
        <translation>%1 überbrücken (%2).</translation>
    </message>
    <message>
        <source>Leave all %1 jumpers open.</source>
        <translation>Alle %1 Jumper offen lassen.</translation>
    </message>
    <message>
        <source>Fit %1; leave all others open.</source>
        <translation>%1 stecken; alle anderen offen lassen.</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellungsprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So benutzen Sie dieses Programm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>THighlightTypes</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TListSpeech</name>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <source>, the tour starts again</source>
        <translation>, der Rundgang beginnt von vorn</translation>
    </message>
    <message>
        <source>, round to the last</source>
        <translation>, zurück zum letzten</translation>
    </message>
    <message>
        <source>The tour starts again at the first</source>
        <translation>Der Rundgang beginnt wieder beim ersten</translation>
    </message>
    <message>
        <source>Goes round to the last</source>
        <translation>Weiter zum letzten</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Die Kalibrierung hat begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist vielleicht nicht eingebaut oder auf einer anderen Basisadresse eingebaut.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
    <message>
        <source>{Card} Settings Program</source>
        <translation>{Card} Einstellungsprogramm</translation>
    </message>
    <message>
        <source>No {Card} Found</source>
        <translation>{Card} nicht gefunden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <translation>Eingebaute %1-Karten</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Eingebaute %1-Karten &amp;anzeigen</translation>
    </message>
    <message>
        <source>%1 Series</source>
        <translation>%1-Serie</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>%1 Series Card</source>
        <translation>Karte der %1-Serie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>TSheetCommands</name>
    <message>
        <source>&amp;Print Fitting Sheet…</source>
        <translation>Bestückungsblatt &amp;drucken…</translation>
    </message>
    <message>
        <source>Expor&amp;t Fitting Sheet as PDF…</source>
        <translation>Bestückungsblatt als PDF &amp;exportieren…</translation>
    </message>
    <message>
        <source>Print Fitting Sheet</source>
        <translation>Bestückungsblatt drucken</translation>
    </message>
</context>
<context>
    <name>TSheetExport</name>
    <message>
        <source>Export Fitting Sheet as PDF</source>
        <translation>Bestückungsblatt als PDF exportieren</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist schon vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TSheetPainter</name>
    <message>
        <source>%1 Jumper Fitting Sheet</source>
        <translation>%1 Jumper-Bestückungsblatt</translation>
    </message>
    <message>
        <source>%1 %2: fit the jumpers as drawn. The numbers on the photograph match the sections below.</source>
        <translation>%1 %2: Stecken Sie die Jumper wie gezeichnet. Die Nummern auf dem Foto entsprechen den Abschnitten unten.</translation>
    </message>
    <message>
        <source>Settings to fit</source>
        <translation>Zu steckende Einstellungen</translation>
    </message>
    <message>
        <source>Numbered rings (yellow between black lines): the jumper blocks, drawn below as they must be fitted.</source>
        <translation>Nummerierte Ringe (gelb zwischen schwarzen Linien): die Jumperblöcke, unten so gezeichnet, wie sie zu stecken sind.</translation>
    </message>
    <message>
        <source>Under each drawing, a black box with a white letter: fit that jumper; a white box: leave it open. A black bar beside three pins: bridge those two.</source>
        <translation>Unter jeder Zeichnung ein schwarzes Kästchen mit weißem Buchstaben: diesen Jumper stecken; ein weißes Kästchen: offen lassen. Ein schwarzer Balken neben drei Stiften: diese beiden überbrücken.</translation>
    </message>
    <message>
        <source>Dashed outlines (blue): connectors, to find your way on the board.</source>
        <translation>Gestrichelte Umrisse (blau): Anschlüsse, zur Orientierung auf der Karte.</translation>
    </message>
    <message>
        <source>Technical support</source>
        <translation>Technische Unterstützung</translation>
    </message>
    <message>
        <source>%1 Settings Program
version %2</source>
        <translation>%1 Einstellungsprogramm
Version %2</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
</context>
<context>
    <name>TSheetWriter</name>
    <message>
        <source>the PDF writer could not start</source>
        <translation>die PDF-Ausgabe konnte nicht beginnen</translation>
    </message>
    <message>
        <source>the symbolic link leads round in a loop</source>
        <translation>die symbolische Verknüpfung führt im Kreis</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>no program reads from the pipe</source>
        <translation>kein Programm liest aus der Pipe</translation>
    </message>
    <message>
        <source>%1 Jumper Fitting Sheet</source>
        <translation>%1 Jumper-Bestückungsblatt</translation>
    </message>
    <message>
        <source>%1 Settings Program %2</source>
        <translation>%1 Einstellungsprogramm %2</translation>
    </message>
    <message>
        <source>The fitting sheet could not be printed: the printer &quot;%1&quot; did not start.</source>
        <translation>Das Bestückungsblatt konnte nicht gedruckt werden: Der Drucker „%1“ hat nicht begonnen.</translation>
    </message>
    <message>
        <source>The fitting sheet could not be printed on &quot;%1&quot;.</source>
        <translation>Das Bestückungsblatt konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>Cannot write the fitting sheet to &quot;%1&quot;: %2</source>
        <translation>Das Bestückungsblatt kann nicht nach „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the name is not UTF-8 text; name the file in UTF-8</source>
        <translation>der Name ist kein UTF-8-Text; geben Sie der Datei einen Namen in UTF-8</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Technische Unterstützung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and {CompanyName} stands ready to provide that help. You can call us {CallHow} for any of your product questions.<byte value="xd"/>
<byte value="xd"/>
In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the {CompanyName} product manual and Software Master CD at hand.</source>
        <translation>Es gibt mehrere Wege zu technischer Unterstützung. Der erste und schnellste ist, die passenden Abschnitte des Handbuchs zu überfliegen. Manche Fragen brauchen jedoch persönliche Hilfe, und {CompanyName} steht bereit, sie zu geben. Sie können uns {CallHow} zu allen Fragen zu unseren Produkten anrufen.<byte value="xd"/>
<byte value="xd"/>
Damit wir Ihnen so gut und schnell wie möglich helfen können, bitten wir Sie, beim Anruf an Ihrem Computer zu sitzen und das Produkthandbuch von {CompanyName} und die Software-Master-CD bereitzuhalten.</translation>
    </message>
</context>
<context>
    <name>TThreeJumper</name>
    <message>
        <source>pins 1 and 2</source>
        <translation>Stifte 1 und 2</translation>
    </message>
    <message>
        <source>pins 2 and 3</source>
        <translation>Stifte 2 und 3</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>fitted</source>
        <translation>gesteckt</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
</context>
</TS>
