<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>референтні курси Європейського центрального банку та відкритий API курсів валют (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Розробник: Pellworth</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Курси: %1</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>Не вдається показати історію курсів: вікно історії не встановлено.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Помилка читання файлу валют. Завантажити актуальні курси зараз?</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>Дозволити з’єднання з інтернетом?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>Не вдалося з’єднатися з інтернетом.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Вичерпано час очікування з’єднання з інтернетом.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Не вдалося завантажити актуальні курси.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>Не вдалося зберегти актуальні курси.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Курси валют успішно оновлено!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>Доступна версія %1. Відкрити вебсайт, щоб завантажити її зараз?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Панель меню</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>З’єднання…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Читання…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Завантаження…
Отримано байтів: %1</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, неправильна сума</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>В історії курсів немає курсів %1, тому побудувати графік неможливо.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 або %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Немає в історії курсів: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Оновлено: %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, %1 дн. тому</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Сума в першій валюті</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Сума в другій валюті</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Сума в третій валюті</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Перша валюта</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Друга валюта</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Третя валюта</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Перерахунок</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Вибір валют</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Налаштування панелі введення</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Оновлено 23 грудня 2006 р.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Оновити</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Оновлювати &amp;автоматично</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Історія курсів</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Власна валюта</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Валюта:</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Код:</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Rate:</source>
        <translation>Курс:</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Курс</translation>
    </message>
    <message>
        <source>Custom Currencies</source>
        <translation>Власні валюти</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Власна валюта 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Власна валюта 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Власна валюта 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Курси на %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 у %2</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – історія курсів</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Курси до %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>Графік історії курсів</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Стрілки вліво та вправо зсувають позначку на день, Home і End переносять її на перший і останній день</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>Курси на день під вказівником</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>немає курсу в %1</translation>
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
        <translation>Введіть код, назву або країну</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>«%1»: немає валют</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>«%1»: 1 валюта</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>«%1»: %n валюта</numerusform>
            <numerusform>«%1»: %n валюти</numerusform>
            <numerusform>«%1»: %n валют</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Відкрити в Tarvelo</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>Скопійовано: %1 %2</translation>
    </message>
</context>
</TS>
