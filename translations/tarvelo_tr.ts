<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>Avrupa Merkez Bankası’nın referans kurları ve açık döviz API’si (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Geliştirici: Pellworth</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Kurlar: %1</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>Kur geçmişi gösterilemiyor: geçmiş penceresi kurulu değil.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Para birimi dosyası yüklenirken hata oluştu. Güncel kurlar şimdi indirilsin mi?</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>İnternet bağlantısına izin verilsin mi?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>İnternete bağlanılamadı.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>İnternete bağlanırken zaman aşımı oluştu.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Güncel kurlar indirilemedi.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>Güncel kurlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Döviz kurları başarıyla güncellendi!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>Sürüm %1 yayımlandı. İndirmek için şimdi web sitesini ziyaret etmek ister misiniz?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Menü çubuğu</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Okunuyor…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>İndiriliyor…
%1 bayt alındı</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, geçersiz tutar</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>Kur geçmişinde %1 için kur yok, bu yüzden grafik çizilemiyor.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 veya %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Kur geçmişinde yok: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Son güncelleme: %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, %1 gün önce</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Birinci para birimindeki tutar</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>İkinci para birimindeki tutar</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Üçüncü para birimindeki tutar</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Birinci para birimi</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>İkinci para birimi</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Üçüncü para birimi</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Dönüştürme</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Para birimlerini seçin</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Giriş paneli tercihi</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>23 Aralık 2006 tarihinde güncellendi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Güncelle</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>&amp;Otomatik güncelle</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Kur geçmişi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Özel para birimi</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Para birimi:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Para birimi</translation>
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
        <translation>Kur:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>Özel para birimleri</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Özel para birimi 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Özel para birimi 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Özel para birimi 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>%1 tarihli kurlar</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>%2 cinsinden 1 %1</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – Kur geçmişi</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>%1 tarihine kadar kurlar</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Kur geçmişi grafiği</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Sol ve sağ ok tuşları göstergeyi bir gün kaydırır, Home ve End ilk ve son güne götürür</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>Fare işaretçisinin altındaki günün kurları</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>%1 için kur yok</translation>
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
        <translation>Kod, ad veya ülke yazın</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>“%1”: para birimi yok</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>“%1”: 1 para birimi</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>“%1”: %n para birimi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Tarvelo&apos;da aç</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>%1 %2 kopyalandı</translation>
    </message>
</context>
</TS>
