<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>Last Update: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
