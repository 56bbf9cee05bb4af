<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainForm</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Protocol/Mode</source>
        <translation>Protokoll/Betriebsart</translation>
    </message>
    <message>
        <source>IDE Connector</source>
        <translation>IDE-Anschluss</translation>
    </message>
    <message>
        <source>Power / Reset</source>
        <translation>Ein/Aus / Reset</translation>
    </message>
    <message>
        <source>LVDS Floppy Connector</source>
        <translation>LVDS-Diskettenanschluss</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>I/O Voltage</source>
        <translation>E/A-Spannung</translation>
    </message>
    <message>
        <source>PC/104+ Connector</source>
        <translation>PC/104+-Anschluss</translation>
    </message>
    <message>
        <source>PC/104 Connector</source>
        <translation>PC/104-Anschluss</translation>
    </message>
    <message>
        <source>Power Connector</source>
        <translation>Stromanschluss</translation>
    </message>
    <message>
        <source>These jumpers select the communication mode of COM1 - RS-232, RS-422, or RS-485(two-wire or four-wire). In RS-485 modes, jumper 485 C terminates the line.</source>
        <translation>Diese Jumper wählen die Betriebsart von COM1: RS-232, RS-422 oder RS-485 (Zweidraht oder Vierdraht). In den RS-485-Betriebsarten schließt Jumper 485 C die Leitung ab.</translation>
    </message>
    <message>
        <source>485</source>
        <translation>485</translation>
    </message>
    <message>
        <source>422</source>
        <translation>422</translation>
    </message>
    <message>
        <source>232</source>
        <translation>232</translation>
    </message>
    <message>
        <source>422 A</source>
        <translation>422 A</translation>
    </message>
    <message>
        <source>485 A</source>
        <translation>485 A</translation>
    </message>
    <message>
        <source>422 B</source>
        <translation>422 B</translation>
    </message>
    <message>
        <source>232 B</source>
        <translation>232 B</translation>
    </message>
    <message>
        <source>232 A</source>
        <translation>232 A</translation>
    </message>
    <message>
        <source>232 C</source>
        <translation>232 C</translation>
    </message>
    <message>
        <source>485 C</source>
        <translation>485 C</translation>
    </message>
    <message>
        <source>485 B</source>
        <translation>485 B</translation>
    </message>
    <message>
        <source>485 D</source>
        <translation>485 D</translation>
    </message>
    <message>
        <source>485 E</source>
        <translation>485 E</translation>
    </message>
    <message>
        <source>485 F</source>
        <translation>485 F</translation>
    </message>
    <message>
        <source>485 G</source>
        <translation>485 G</translation>
    </message>
    <message>
        <source>RS-232 (factory default)</source>
        <translation>RS-232 (Werkseinstellung)</translation>
    </message>
    <message>
        <source>RS-422</source>
        <translation>RS-422</translation>
    </message>
    <message>
        <source>RS-485 (Two-Wire)</source>
        <translation>RS-485 (Zweidraht)</translation>
    </message>
    <message>
        <source>RS-485 (Four-Wire)</source>
        <translation>RS-485 (Vierdraht)</translation>
    </message>
    <message>
        <source>RS-485 Termination (485 C)</source>
        <translation>RS-485-Abschluss (485 C)</translation>
    </message>
    <message>
        <source>Connector P3 is the IDE connector.</source>
        <translation>Stecker P3 ist der IDE-Anschluss.</translation>
    </message>
    <message>
        <source>These are the mini-connectors for the reset and power buttons.</source>
        <translation>Dies sind die Ministecker für die Reset- und die Ein/Aus-Taste.</translation>
    </message>
    <message>
        <source>Connector J9 is the LVDS floppy connector.</source>
        <translation>Stecker J9 ist der LVDS-Diskettenanschluss.</translation>
    </message>
    <message>
        <source>Connector P2 is COM2.</source>
        <translation>Stecker P2 ist COM2.</translation>
    </message>
    <message>
        <source>Set the I/O voltage to match the PC/104+ boards installed, if any.</source>
        <translation>Stellen Sie die E/A-Spannung passend zu den eingebauten PC/104+-Karten ein, falls vorhanden.</translation>
    </message>
    <message>
        <source>I/O voltage jumper</source>
        <translation>E/A-Spannungsjumper</translation>
    </message>
    <message>
        <source>VI/O to 5V, lower two pins</source>
        <translation>VI/O auf 5V, untere zwei Stifte</translation>
    </message>
    <message>
        <source>VI/O to 3.3V, upper two pins</source>
        <translation>VI/O auf 3,3V, obere zwei Stifte</translation>
    </message>
    <message>
        <source>3.3V</source>
        <translation>3,3V</translation>
    </message>
    <message>
        <source>VI/O</source>
        <translation>VI/O</translation>
    </message>
    <message>
        <source>5V</source>
        <translation>5V</translation>
    </message>
    <message>
        <source>It is possible to damage other boards in the stack if an improper VI/O signaling level is used.</source>
        <translation>Ein falscher VI/O-Signalpegel kann andere Karten im Stapel beschädigen.</translation>
    </message>
    <message>
        <source>No PC/104+ Boards Installed</source>
        <translation>Keine PC/104+-Karten eingebaut</translation>
    </message>
    <message>
        <source>PC/104+ Boards Using 5V</source>
        <translation>PC/104+-Karten mit 5V</translation>
    </message>
    <message>
        <source>PC/104+ Boards Using 3.3V</source>
        <translation>PC/104+-Karten mit 3,3V</translation>
    </message>
    <message>
        <source>This is the PC/104 bus connector.</source>
        <translation>Dies ist der PC/104-Busanschluss.</translation>
    </message>
    <message>
        <source>This is the PC/104+ bus connector.</source>
        <translation>Dies ist der PC/104+-Busanschluss.</translation>
    </message>
    <message>
        <source>Connector J8 is the power connector.</source>
        <translation>Stecker J8 ist der Stromanschluss.</translation>
    </message>
</context>
<context>
    <name>TBoardDefinition</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Bedienung des Programms</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technische Unterstützung</translation>
    </message>
    <message>
        <source>Monday to Friday, 8:00 to 17:00 Central European Time, at +49 30 5557 2190,</source>
        <translation>montags bis freitags von 8:00 bis 17:00 Uhr mitteleuropäischer Zeit unter +49 30 5557 2190</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>RS-485 termination (jumper 485 C): on or off.</source>
        <translation>RS-485-Abschluss (Jumper 485 C): on (ein) oder off (aus).</translation>
    </message>
    <message>
        <source>--termination applies to the RS-485 modes only; %1 fits no termination jumper</source>
        <translation>--termination gilt nur für die RS-485-Betriebsarten; bei %1 wird kein Abschlussjumper gesteckt</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Communication mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>I/O voltage</source>
        <translation>E/A-Spannung</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The settings program could not start:
%1</source>
        <translation>Das Einstellungsprogramm konnte nicht starten:
%1</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
</context>
</TS>
