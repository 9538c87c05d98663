<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>欧洲中央银行的参考汇率和开放货币 API (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>开发者：Pellworth</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>汇率：%1</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>无法显示历史汇率：未安装历史汇率窗口。</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>加载货币文件时出错。要立即下载最新汇率吗？</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>允许连接到互联网吗？</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>无法连接到互联网。</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>连接互联网超时。</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>无法下载最新汇率。</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>无法保存最新汇率。</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>汇率已成功更新！</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>版本 %1 现已发布。要打开网站立即下载吗？</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>正在读取…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>正在下载…
已接收 %1 字节</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1，金额无效</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>历史汇率中没有 %1 的汇率，无法绘制图表。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>不在历史汇率中：%1。</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>最后更新：%1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>，%1 天前</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>第一种货币的金额</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>第二种货币的金额</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>第三种货币的金额</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>第一种货币</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>第二种货币</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>第三种货币</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>换算</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>选择货币</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>输入面板首选项</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>更新于 2006年12月23日</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>自动更新(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>历史汇率(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>自定义货币</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>货币：</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>代码：</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>汇率：</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>自定义货币</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>自定义货币 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>自定义货币 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>自定义货币 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>%1 的汇率</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 兑 %2</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – 历史汇率</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>截至 %1 的汇率</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>历史汇率图表</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>左右方向键将标记移动一天，Home 键和 End 键跳到第一天和最后一天</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>指针所在日期的汇率</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>无 %1 汇率</translation>
    </message>
    <message>
        <source>%1: 1 %2 = %3</source>
        <translation>%1：1 %2 = %3</translation>
    </message>
</context>
<context>
    <name>ui::CurrencySearch</name>
    <message>
        <source>Type a code, name or country</source>
        <translation>输入代码、名称或国家/地区</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>“%1”：没有匹配的货币</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>“%1”：1 种货币</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>“%1”：%n 种货币</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>在 Tarvelo 中打开</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>已复制 %1 %2</translation>
    </message>
</context>
</TS>
