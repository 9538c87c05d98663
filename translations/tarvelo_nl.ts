<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>de referentiekoersen van de Europese Centrale Bank en de open valuta-API (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Ontwikkeld door Pellworth</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Koersen: %1</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>De koersgeschiedenis kan niet worden getoond: het venster ervan is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Fout bij het laden van het valutabestand. Nu de actuele koersen downloaden?</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>Verbinding met internet toestaan?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>Kan geen verbinding maken met internet.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Time-out bij het verbinden met internet.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Kan de actuele koersen niet downloaden.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>Kan de actuele koersen niet opslaan.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Wisselkoersen bijgewerkt!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>Versie %1 is nu beschikbaar. Wilt u de website bezoeken om deze nu te downloaden?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lezen…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Downloaden…
%1 bytes ontvangen</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, ongeldig bedrag</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>De koersgeschiedenis bevat geen koersen van %1, dus er kan niets worden getekend.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Niet in de koersgeschiedenis: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Bijgewerkt op %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, %1 dagen geleden</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Bedrag in de eerste valuta</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Bedrag in de tweede valuta</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Bedrag in de derde valuta</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Eerste valuta</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Tweede valuta</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Derde valuta</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Omrekening</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Valuta’s kiezen</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Voorkeur voor invoerpaneel</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Bijgewerkt op 23 december 2006</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Bijwerken</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Au&amp;tomatisch bijwerken</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Koersgeschiedenis</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Eigen valuta</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Valuta:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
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
        <translation>Koers:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Koers</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>Eigen valuta’s</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Eigen valuta 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Eigen valuta 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Eigen valuta 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Koersen van %1</translation>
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
        <translation>Tarvelo – Koersgeschiedenis</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Koersen tot en met %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Grafiek van de koersgeschiedenis</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Pijl-links en pijl-rechts verschuiven de markering een dag, Home en End naar de eerste en de laatste dag</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>De koersen op de dag onder de aanwijzer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>geen koers in %1</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1: 1 %2 = %3</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>Typ een code, naam of land</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>‘%1’: geen valuta</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>‘%1’: 1 valuta</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>‘%1’: %n valuta</numerusform>
            <numerusform>‘%1’: %n valuta’s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Openen in Tarvelo</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>%1 %2 gekopieerd</translation>
    </message>
</context>
</TS>
