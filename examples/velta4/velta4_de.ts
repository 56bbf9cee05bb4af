<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>VeltaForm</name>
    <message>
        <source>VELTA-4 Setup</source>
        <translation>VELTA-4 Einrichtung</translation>
    </message>
    <message>
        <source>Monday to Friday, 8:00 to 17:00 Central European Time, at +49 30 5557 2190,</source>
        <translation>montags bis freitags von 8:00 bis 17:00 Uhr mitteleuropäischer Zeit unter +49 30 5557 2190</translation>
    </message>
    <message>
        <source>PC/104 Bus</source>
        <translation>PC/104-Bus</translation>
    </message>
    <message>
        <source>Analog Inputs</source>
        <translation>Analogeingänge</translation>
    </message>
    <message>
        <source>Interrupt</source>
        <translation>Interrupt</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation>Eingangsbereich</translation>
    </message>
    <message>
        <source>These jumpers select the interrupt line that the module raises. Fit exactly one.</source>
        <translation>Diese Jumper wählen die Interruptleitung des Moduls. Stecken Sie genau einen.</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>IRQ 3</source>
        <translation>IRQ 3</translation>
    </message>
    <message>
        <source>IRQ 4</source>
        <translation>IRQ 4</translation>
    </message>
    <message>
        <source>IRQ 5</source>
        <translation>IRQ 5</translation>
    </message>
    <message>
        <source>IRQ 7</source>
        <translation>IRQ 7</translation>
    </message>
    <message>
        <source>Another board in the stack must not use the same line.</source>
        <translation>Keine andere Karte im Stapel darf dieselbe Leitung benutzen.</translation>
    </message>
    <message>
        <source>Interrupt line</source>
        <translation>Interruptleitung</translation>
    </message>
    <message>
        <source>IRQ 5 (factory default)</source>
        <translation>IRQ 5 (Werkseinstellung)</translation>
    </message>
    <message>
        <source>Set the input range of all four channels.</source>
        <translation>Stellen Sie den Eingangsbereich aller vier Kanäle ein.</translation>
    </message>
    <message>
        <source>Range jumper</source>
        <translation>Bereichsjumper</translation>
    </message>
    <message>
        <source>±10 V</source>
        <translation>±10 V</translation>
    </message>
    <message>
        <source>±5 V</source>
        <translation>±5 V</translation>
    </message>
    <message>
        <source>±10V</source>
        <translation>±10V</translation>
    </message>
    <message>
        <source>±5V</source>
        <translation>±5V</translation>
    </message>
    <message>
        <source>Without the jumper the inputs read 0 to 10 V.</source>
        <translation>Ohne Jumper messen die Eingänge 0 bis 10 V.</translation>
    </message>
    <message>
        <source>Input range</source>
        <translation>Eingangsbereich</translation>
    </message>
    <message>
        <source>±10 V (factory default)</source>
        <translation>±10 V (Werkseinstellung)</translation>
    </message>
    <message>
        <source>0 to 10 V</source>
        <translation>0 bis 10 V</translation>
    </message>
    <message>
        <source>J1 is the 8-bit PC/104 bus connector. The module takes 16 addresses from 300h.</source>
        <translation>J1 ist der 8-Bit-PC/104-Busanschluss. Das Modul belegt 16 Adressen ab 300h.</translation>
    </message>
    <message>
        <source>P1 carries the four analog inputs, each beside its ground; pin 1 is at the top.</source>
        <translation>P1 führt die vier Analogeingänge, jeden neben seiner Masse; Stift 1 ist oben.</translation>
    </message>
</context>
</TS>
