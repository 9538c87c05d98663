<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CConverterDlg</name>
    <message>
        <source>the European Central Bank&apos;s reference rates and the open currency API (fawazahmed0/currency-api)</source>
        <translation>референсные курсы Европейского центрального банка и открытый API курсов валют (fawazahmed0/currency-api)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Developed by Pellworth</source>
        <translation>Разработчик: Pellworth</translation>
    </message>
    <message>
        <source>Rates: %1</source>
        <translation>Курсы: %1</translation>
    </message>
    <message>
        <source>The history cannot be shown: its window is not installed.</source>
        <translation>Не удаётся показать историю курсов: окно истории не установлено.</translation>
    </message>
    <message>
        <source>Error loading currency file. Download updates now?</source>
        <translation>Не удалось прочитать файл валют. Скачать актуальные курсы сейчас?</translation>
    </message>
</context>
<context>
    <name>CRateUpdater</name>
    <message>
        <source>Allow connection to the internet?</source>
        <translation>Разрешить подключение к интернету?</translation>
    </message>
    <message>
        <source>Failed to connect to internet.</source>
        <translation>Не удалось подключиться к интернету.</translation>
    </message>
    <message>
        <source>Timed out while trying to connect to internet.</source>
        <translation>Истекло время ожидания подключения к интернету.</translation>
    </message>
    <message>
        <source>Failed to download update.</source>
        <translation>Не удалось скачать актуальные курсы.</translation>
    </message>
    <message>
        <source>Failed to store update.</source>
        <translation>Не удалось сохранить актуальные курсы.</translation>
    </message>
    <message>
        <source>Currency Rates Updated Successfully!</source>
        <translation>Курсы валют успешно обновлены!</translation>
    </message>
    <message>
        <source>Version %1 is now available. Do you wish to visit the website to download now?</source>
        <translation>Доступна версия %1. Открыть сайт, чтобы скачать её сейчас?</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message>
        <source>Reading…</source>
        <translation>Чтение…</translation>
    </message>
    <message>
        <source>Downloading…
%1 bytes received</source>
        <translation>Скачивание…
Получено байт: %1</translation>
    </message>
    <message>
        <source>%1, invalid amount</source>
        <translation>%1, неверная сумма</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>The rate history has no rates of %1, so nothing can be drawn.</source>
        <translation>В истории курсов нет курсов %1, поэтому построить график нельзя.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>Not in the rate history: %1.</source>
        <translation>Нет в истории курсов: %1.</translation>
    </message>
</context>
<context>
    <name>LastUpdateLine</name>
    <message>
        <source>Last Update: %1</source>
        <translation>Обновлено: %1</translation>
    </message>
    <message>
        <source>, %1 days ago</source>
        <translation>, %1 дн. назад</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Amount in the first currency</source>
        <translation>Сумма в первой валюте</translation>
    </message>
    <message>
        <source>Amount in the second currency</source>
        <translation>Сумма во второй валюте</translation>
    </message>
    <message>
        <source>Amount in the third currency</source>
        <translation>Сумма в третьей валюте</translation>
    </message>
    <message>
        <source>First currency</source>
        <translation>Первая валюта</translation>
    </message>
    <message>
        <source>Second currency</source>
        <translation>Вторая валюта</translation>
    </message>
    <message>
        <source>Third currency</source>
        <translation>Третья валюта</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Пересчёт</translation>
    </message>
    <message>
        <source>Select Currencies</source>
        <translation>Выбор валют</translation>
    </message>
    <message>
        <source>Input panel preference</source>
        <translation>Настройка панели ввода</translation>
    </message>
    <message>
        <source>Updated on: 23rd December 2006</source>
        <translation>Обновлено 23 декабря 2006 г.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Update Au&amp;tomatically</source>
        <translation>Обновлять &amp;автоматически</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;История курсов</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О &amp;программе</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Custom currency</source>
        <translation>Своя валюта</translation>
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
        <translation>Свои валюты</translation>
    </message>
    <message>
        <source>Custom Currency 1</source>
        <translation>Своя валюта 1</translation>
    </message>
    <message>
        <source>Custom Currency 2</source>
        <translation>Своя валюта 2</translation>
    </message>
    <message>
        <source>Custom Currency 3</source>
        <translation>Своя валюта 3</translation>
    </message>
</context>
<context>
    <name>SearchAnswers</name>
    <message>
        <source>Rates of %1</source>
        <translation>Курсы на %1</translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message>
        <source>1 %1 in %2</source>
        <translation>1 %1 в %2</translation>
    </message>
    <message>
        <source>Tarvelo – History</source>
        <translation>Tarvelo – история курсов</translation>
    </message>
    <message>
        <source>Rates up to %1</source>
        <translation>Курсы до %1</translation>
    </message>
    <message>
        <source>Rate history chart</source>
        <translation>График истории курсов</translation>
    </message>
    <message>
        <source>Left and Right move the readout by a day, Home and End to the first and last day</source>
        <translation>Стрелки влево и вправо сдвигают отметку на день, Home и End переносят её на первый и последний день</translation>
    </message>
    <message>
        <source>The rates on the day under the pointer</source>
        <translation>Курсы на день под указателем</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>no rate in %1</source>
        <translation>нет курса в %1</translation>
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
        <translation>Введите код, название или страну</translation>
    </message>
    <message>
        <source>“%1”: no currency</source>
        <translation>«%1»: нет валют</translation>
    </message>
    <message>
        <source>“%1”: 1 currency</source>
        <translation>«%1»: 1 валюта</translation>
    </message>
    <message numerus="yes">
        <source>“%1”: %n currencies</source>
        <translation>
            <numerusform>«%1»: %n валюта</numerusform>
            <numerusform>«%1»: %n валюты</numerusform>
            <numerusform>«%1»: %n валют</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ui::SearchService</name>
    <message>
        <source>Open in Tarvelo</source>
        <translation>Открыть в Tarvelo</translation>
    </message>
    <message>
        <source>Copied %1 %2</source>
        <translation>Скопировано: %1 %2</translation>
    </message>
</context>
</TS>
