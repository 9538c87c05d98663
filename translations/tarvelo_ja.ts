<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>開発: Pellworth</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>履歴を表示できません。履歴のウィンドウがインストールされていません。</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>通貨ファイルを読み込めませんでした。最新のレートを今すぐダウンロードしますか?</translation>
    </message>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>欧州中央銀行の参照レートとオープンな通貨 API (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>レート: %1</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>インターネットへの接続を許可しますか?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>インターネットに接続できませんでした。</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>インターネットへの接続中にタイムアウトしました。</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>最新のレートをダウンロードできませんでした。</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>最新のレートを保存できませんでした。</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>為替レートを更新しました。</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>バージョン %1 が公開されています。Web サイトを開いてダウンロードしますか?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>メニュー バー</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続しています…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>読み込んでいます…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>ダウンロードしています…
受信済み: %1 バイト</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1、無効な金額</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>レート履歴に %1 のレートがないため、何も描画できません。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>レート履歴にない通貨: %1</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>最終更新: %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>、%1 日前</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>1 番目の通貨の金額</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>2 番目の通貨の金額</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>3 番目の通貨の金額</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>1 番目の通貨</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>2 番目の通貨</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>3 番目の通貨</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>通貨の選択</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>入力パネルの設定</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>更新日: 2006年12月23日</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>自動更新(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>履歴(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>カスタム通貨</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>通貨:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>コード:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>レート:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>レート</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>カスタム通貨</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>カスタム通貨 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>カスタム通貨 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>カスタム通貨 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>%1 のレート</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 (%2 建て)</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – 履歴</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>%1 までのレート</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>レート履歴のグラフ</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>左右キーでマーカーを 1 日ずつ移動し、Home キーと End キーで最初と最後の日に移動します</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>ポインターの位置の日のレート</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>%1 のレートなし</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1: 1 %2 = %3</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>コード、名前または国名を入力</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>「%1」に一致する通貨はありません</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>「%1」に一致する通貨: 1 件</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>「%1」に一致する通貨: %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Tarvelo で開く</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>%1 %2 をコピーしました</translation>
    </message>
</context>
</TS>
