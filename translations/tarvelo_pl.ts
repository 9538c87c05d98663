<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Autor: Pellworth</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>Nie można wyświetlić historii: jej okno nie jest zainstalowane.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Błąd wczytywania pliku walut. Pobrać teraz aktualne kursy?</translation>
    </message>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>kursy referencyjne Europejskiego Banku Centralnego i otwarte API walut (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Kursy: %1</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>Zezwolić na połączenie z internetem?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>Nie udało się połączyć z internetem.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Przekroczono czas oczekiwania na połączenie z internetem.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Nie udało się pobrać kursów.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>Nie udało się zapisać kursów.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Kursy walut zostały zaktualizowane!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>Dostępna jest wersja %1. Czy chcesz odwiedzić stronę internetową, aby ją teraz pobrać?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Wczytywanie…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Pobieranie…
Odebrane bajty: %1</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, nieprawidłowa kwota</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>Historia kursów nie zawiera kursów dla %1, więc nie można niczego narysować.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Brak w historii kursów: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Stan na %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, %1 dni temu</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Kwota w pierwszej walucie</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Kwota w drugiej walucie</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Kwota w trzeciej walucie</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Pierwsza waluta</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Druga waluta</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Trzecia waluta</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Przeliczenie</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Wybierz waluty</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Ustawienie panelu wprowadzania</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Zaktualizowano 23 grudnia 2006</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualizuj</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Aktualizuj au&amp;tomatycznie</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Własna waluta</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Waluta:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Kod:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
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
        <translation>Własne waluty</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Własna waluta 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Własna waluta 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Własna waluta 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Kursy z dnia %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 w %2</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – Historia</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Kursy do %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Wykres historii kursów</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Strzałki w lewo i w prawo przesuwają znacznik o dzień, a Home i End przenoszą na pierwszy i ostatni dzień</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>Kursy z dnia pod wskaźnikiem</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>brak kursu w %1</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1: 1 %2 = %3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>Wpisz kod, nazwę lub kraj</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>„%1”: brak walut</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>„%1”: 1 waluta</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>„%1”: %n waluta</numerusform>
            <numerusform>„%1”: %n waluty</numerusform>
            <numerusform>„%1”: %n walut</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Otwórz w Tarvelo</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>Skopiowano %1 %2</translation>
    </message>
</context>
</TS>
