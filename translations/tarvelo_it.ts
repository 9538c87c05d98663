<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Sviluppato da Pellworth</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>Impossibile mostrare lo storico: la finestra dello storico non è installata.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Errore durante il caricamento del file delle valute. Scaricare ora i tassi aggiornati?</translation>
    </message>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>i tassi di riferimento della Banca centrale europea e l’API aperta delle valute (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Tassi: %1</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>Consentire la connessione a Internet?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>Impossibile connettersi a Internet.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Tempo scaduto durante la connessione a Internet.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Impossibile scaricare i tassi aggiornati.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>Impossibile salvare i tassi aggiornati.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Tassi di cambio aggiornati correttamente!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>La versione %1 è ora disponibile. Visitare il sito web per scaricarla subito?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Lettura…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Download in corso…
%1 byte ricevuti</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, importo non valido</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>Lo storico dei tassi non contiene tassi per %1, quindi non si può disegnare nulla.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Non presente nello storico dei tassi: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Aggiornato al %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, %1 giorni fa</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Importo nella prima valuta</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Importo nella seconda valuta</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Importo nella terza valuta</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Prima valuta</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Seconda valuta</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Terza valuta</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversione</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Seleziona le valute</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Preferenza del pannello di input</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Aggiornato al 23 dicembre 2006</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Aggiorna au&amp;tomaticamente</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Storico</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Valuta personalizzata</translation>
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
        <translation>Codice:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Tasso:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tasso</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>Valute personalizzate</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Valuta personalizzata 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Valuta personalizzata 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Valuta personalizzata 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Cambi del %1</translation>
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
        <translation>Tarvelo – Storico</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Tassi fino al %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Grafico dello storico dei tassi</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Le frecce sinistra e destra spostano l’indicatore di un giorno; Inizio e Fine al primo e all’ultimo giorno</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>I tassi del giorno sotto il puntatore</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>nessun tasso in %1</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1: 1 %2 = %3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>Digita un codice, un nome o un paese</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>«%1»: nessuna valuta</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>«%1»: 1 valuta</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>«%1»: %n valuta</numerusform>
            <numerusform>«%1»: %n valute</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Apri in Tarvelo</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>Copiato: %1 %2</translation>
    </message>
</context>
</TS>
