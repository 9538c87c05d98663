<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Entwickelt von Pellworth</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>Der Kursverlauf kann nicht angezeigt werden: Das Fenster dafür ist nicht installiert.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Fehler beim Laden der Währungsdatei. Jetzt aktuelle Kurse herunterladen?</translation>
    </message>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>die Referenzkurse der Europäischen Zentralbank und die offene Währungs-API (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Kurse: %1</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>Verbindung mit dem Internet erlauben?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>Die Verbindung mit dem Internet ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Zeitüberschreitung beim Verbinden mit dem Internet.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Die aktuellen Kurse konnten nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>Die aktuellen Kurse konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Wechselkurse erfolgreich aktualisiert!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>Version %1 ist jetzt verfügbar. Möchten Sie die Website besuchen, um sie jetzt herunterzuladen?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Wird heruntergeladen…
%1 Bytes empfangen</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, ungültiger Betrag</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>Der Kursverlauf enthält keine Kurse für %1, daher kann nichts gezeichnet werden.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Nicht im Kursverlauf: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Stand: %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, vor %1 Tagen</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Betrag in der ersten Währung</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Betrag in der zweiten Währung</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Betrag in der dritten Währung</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Erste Währung</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Zweite Währung</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Dritte Währung</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Umrechnung</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Währungen auswählen</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Einstellung des Eingabebereichs</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Aktualisiert am 23. Dezember 2006</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Au&amp;tomatisch aktualisieren</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Kursverlauf</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Eigene Währung</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Kurs:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>Eigene Währungen</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Eigene Währung 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Eigene Währung 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Eigene Währung 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Kurse vom %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 in %2</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – Kursverlauf</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Kurse bis %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Diagramm des Kursverlaufs</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Pfeil links/rechts verschiebt die Markierung um einen Tag, Pos1/Ende springt zum ersten bzw. letzten Tag</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>Die Kurse am Tag unter dem Zeiger</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>kein Kurs in %1</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1: 1 %2 = %3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>Code, Name oder Land eingeben</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>„%1“: keine Währung</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>„%1“: 1 Währung</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>„%1“: %n Währung</numerusform>
            <numerusform>„%1“: %n Währungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>In Tarvelo öffnen</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>%1 %2 kopiert</translation>
    </message>
</context>
</TS>
